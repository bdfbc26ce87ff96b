/*
 * Checks how native ad panels find their settings: one JSON text supplies unit records, the native
 * block of the ads configuration supplies placement entries, and GetNativeInfo pairs the two by
 * placement name. The facade is built through the shared fixture, InitConfigs parses unit text,
 * and the tests read back the pair or the parsed record. Once units are parsed, either half of the
 * pair may be missing without the other.
 */
#include "ads/library/AdmobNativeConfigs.h"

#include <gtest/gtest.h>

#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using AdmobNativeConfigsTest = FacadeTest;

TEST_F(AdmobNativeConfigsTest, LookUpsNeedTheParsedUnitsAndTheConfigurationsEntry) {
    StartWith(R"({"native": {"isEnable": true, "posInfos": [
        {"isEnable": true, "pos": "loading", "reloadTime": 30},
        {"isEnable": false, "pos": "loading", "reloadTime": 5},
        {"isEnable": true, "pos": "NA_menu"}]}})");
    ASSERT_EQ(AdmobNativeConfigs::Ins(), natives);
    // StartWith has already passed an empty unit list to the component, so the optional is cleared
    // to return to the state before a parse.
    natives->configs.reset();
    auto none = natives->GetNativeInfo("loading");
    EXPECT_FALSE(none.first.has_value());
    EXPECT_FALSE(none.second.has_value());  // both none before the units were parsed

    natives->InitConfigs(R"({"unitInfos": [
        {"pos": "loading", "idAllPrice": "all", "idMediumPrice": "med", "idHighPrice": "hi"},
        {"pos": "loading", "idAllPrice": "second"},
        {"pos": "gameplay", "isUseAllPrice": true, "idAllPrice": "g"}]})");
    auto loading = natives->GetNativeInfo("loading");
    ASSERT_TRUE(loading.first && loading.second);
    EXPECT_EQ(loading.first->idAllPrice, "all");  // the first record decides
    EXPECT_EQ(loading.first->IdHighPrice(), "hi");
    EXPECT_FALSE(loading.first->isUseAllPrice);
    // Two entries are named "loading". The second is disabled with a reloadTime of 5, so true and
    // 30 show that the first entry wins here too.
    EXPECT_TRUE(loading.second->isEnable);
    EXPECT_EQ(loading.second->reloadTime, 30.0f);

    auto menu = natives->GetNativeInfo("NA_menu");  // an entry but no units
    EXPECT_FALSE(menu.first.has_value());
    EXPECT_TRUE(menu.second.has_value());
    auto gameplay = natives->GetNativeInfo("gameplay");  // units but no entry
    EXPECT_TRUE(gameplay.first.has_value());
    EXPECT_FALSE(gameplay.second.has_value());
}

TEST_F(AdmobNativeConfigsTest, AnUnreadableUnitTextLeavesEveryPanelUnable) {
    StartWith(R"({"native": {"isEnable": true, "posInfos": [{"isEnable": true, "pos": "a"}]}})");
    // The text breaks off inside the first unit. The result is a present but empty record, which
    // differs from the unparsed state of the first test.
    natives->InitConfigs("{\"unitInfos\": [{\"pos\": \"a\"");
    EXPECT_TRUE(LoggedError("admob_native_config"));
    ASSERT_TRUE(natives->configs.has_value());
    EXPECT_TRUE(natives->configs->unitInfos.empty());
    EXPECT_FALSE(natives->GetNativeInfo("a").first.has_value());
}

TEST_F(AdmobNativeConfigsTest, ASecondComponentIsIgnoredAndBuildersHaveTheirValues) {
    StartWith("{}");
    GameObject::Create("Other")->AddComponent<AdmobNativeConfigs>();
    EXPECT_EQ(AdmobNativeConfigs::Ins(), natives);
    EXPECT_TRUE(natives->IsAble);
    const auto unit = AdmobNativeConfigs::Configs::UnitInfo::CreateDefault();
    EXPECT_EQ(unit.pos, "test");
    EXPECT_TRUE(unit.isUseAllPrice);
    EXPECT_EQ(AdmobNativeConfigs::Configs::GetDefault().unitInfos.size(), 1u);
}

}  // namespace
}  // namespace ads_test
