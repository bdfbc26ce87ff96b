/*
 * Checks the settings asset and the built-in configuration texts it hands out. The first test runs
 * with no asset registered, the second registers one and compares its fields and texts with
 * NetConfigsDefaults, and the third parses those texts and compares them with each other.
 * Placement names tie the texts together: a name used by a group or by the custom text needs an
 * entry in the ads text, and a native one also needs a unit record. Renaming a placement in one
 * text alone therefore fails the third test. The asset and FirebaseEvent::isDebuggable are static
 * state, so the first test needs a start where RegisterAsset has not run.
 */
#include "ads/library/NetConfigsSO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/ConfigText.h"
#include "ads/library/Game3DCore2.h"
#include "ads/library/NetConfigsDefaults.h"
#include "ads/library/StructAdsConfig.h"
#include "services/analytics/FirebaseEvent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace VQ_Library::NET;
using Json = nlohmann::json;

using NetConfigsSOTest = EngineTest;

// Ins() is asked twice because a failed lookup must give the same answer again. Switch takes a
// pointer to a member, so a caller can read a flag without testing the asset for null. It answers
// false here although the same flag is true in the registered asset, which shows that the field's
// default is not used as a fallback.
TEST_F(NetConfigsSOTest, AnAbsentAssetIsNoneOnEveryAccessAndSwitchesReadOff) {
    EXPECT_EQ(NetConfigsSO::Ins(), nullptr);
    EXPECT_EQ(NetConfigsSO::Ins(), nullptr);
    EXPECT_FALSE(NetConfigsSO::Switch(&NetConfigsSO::breakAdsIgnoreTimeScale));
    EXPECT_FALSE(FirebaseEvent::isDebuggable);
}

TEST_F(NetConfigsSOTest, TheRegisteredAssetLoadsOnceWithTheDefaultsAndDrivesTheEcho) {
    NetConfigsSO::RegisterAsset();
    NetConfigsSO* asset = NetConfigsSO::Ins();
    ASSERT_NE(asset, nullptr);
    // The same pointer must come back, because a field written through one access has to be
    // visible through the next.
    EXPECT_EQ(NetConfigsSO::Ins(), asset);
    EXPECT_EQ(asset->SetupAdType, InitNetType::RemoteConfigs);
    EXPECT_TRUE(asset->IsInitFAManually);
    EXPECT_TRUE(asset->IsInitBNManually);
    EXPECT_FALSE(asset->IsInitRWManually || asset->IsInitAOManually || asset->IsInitMRECManually ||
                 asset->IsMediationManually);
    EXPECT_TRUE(asset->breakAdsIgnoreTimeScale);
    EXPECT_EQ(asset->adjustVersion, AdjustVersion::Adjust_v5);
    EXPECT_EQ(asset->AdsConfigsDefault(), NetConfigsDefaults::AdsConfig());
    EXPECT_EQ(asset->AdCoreConfigsDefault().AdConfigCore0(), NetConfigsDefaults::AdCoreConfig0());
    EXPECT_EQ(asset->AdCoreConfigsDefault().ForCore(0), NetConfigsDefaults::AdCoreConfig0());
    // A core index without a text gives an empty string instead of failing, while index 0 gives
    // the same text as AdConfigCore0().
    EXPECT_EQ(asset->AdCoreConfigsDefault().ForCore(7), "");
    EXPECT_EQ(asset->AdCoreConfigsDefault().AdmobNative(), NetConfigsDefaults::AdmobNativeConfig());
    EXPECT_EQ(asset->CustomConfigsDefault(), NetConfigsDefaults::CustomConfig());

    // Here the callable itself is tested, not its answer. The assertion ends the test before the
    // next lines would call an empty one.
    ASSERT_TRUE(FirebaseEvent::isDebuggable);
    EXPECT_FALSE(FirebaseEvent::isDebuggable());
    // The callable reads the asset's field at the time of the call: the answer turns from false to
    // true without registering or loading anything again.
    asset->firebaseDebuggable = true;
    EXPECT_TRUE(FirebaseEvent::isDebuggable());
}

// Placements of a JSON list of texts.
std::vector<std::string> Texts(const Json& list) {
    std::vector<std::string> out;
    // get<std::string>() throws on an element that is not a string, so a number in a placement
    // list fails the test instead of being converted.
    for (const auto& v : list) out.push_back(v.get<std::string>());
    return out;
}

TEST_F(NetConfigsSOTest, TheDefaultTextsAreCompleteAndAgreeWithEachOther) {
    const auto ads = ConfigText::Read<StructAdsConfig>(NetConfigsDefaults::AdsConfig(), "ads");
    const auto core =
        ConfigText::Read<Game3DCore2::Configs>(NetConfigsDefaults::AdCoreConfig0(), "core");
    const auto units = ConfigText::Read<AdmobNativeConfigs::Configs>(
        NetConfigsDefaults::AdmobNativeConfig(), "native");
    const Json custom = Json::parse(NetConfigsDefaults::CustomConfig());
    // The check has to follow the three reads, since it looks at what they logged. Json::parse
    // needs no such check, because it throws on malformed text.
    EXPECT_FALSE(Debug::CapturedContains(LogType::Error, ""));

    // Every format on.
    EXPECT_TRUE(ads.interstitial.isEnable && ads.rewarded.isEnable && ads.banner.isEnable &&
                ads.openApp.isEnable && ads.mrec.isEnable && ads.native.isEnable);
    EXPECT_TRUE(ads.interstitial.breakAd.isUse);

    // The interstitial groups by name, each reloading, with the expanded intro placements.
    std::vector<std::string> intro;
    // With a count of 3 the names would be next_step_intro_0, _1 and _2, followed by
    // complete_all_step. Taking the count from the constant keeps the expected list in step with
    // the defaults.
    for (int i = 0; i < NetConfigsDefaults::kTutorialCount; ++i)
        intro.push_back("next_step_intro_" + std::to_string(i));
    intro.push_back("complete_all_step");
    const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
        {"launch", {"launch_fa"}},
        {"intro", intro},
        {"gameplay", {"play", "mission", "menu", "changehero"}},
        {"break", {"vq_break_ads"}}};
    // The loop below indexes the parsed groups by the expected ones, so a shorter parsed list must
    // stop the test here. The order of the groups counts too.
    ASSERT_EQ(core.interstitialInfos.size(), groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(groups[i].first);
        EXPECT_EQ(core.interstitialInfos[i].groupName, groups[i].first);
        // The whole lists are compared, so a placement that is missing, added or moved within its
        // group fails.
        EXPECT_EQ(core.interstitialInfos[i].pos, groups[i].second);
        EXPECT_TRUE(core.interstitialInfos[i].reloadAfterShow);
        EXPECT_FALSE(core.interstitialInfos[i].id.empty());
        for (const auto& pos : groups[i].second) {
            if (pos == "vq_break_ads") continue;  // needs no entry
            const auto* entry = ads.interstitial.Find(pos);
            ASSERT_NE(entry, nullptr) << pos;
            EXPECT_TRUE(entry->isShow) << pos;
        }
    }
    // One full-screen native group shares a placement: both sources load.
    ASSERT_EQ(core.fsna_infos.size(), 1u);
    // "menu" also belongs to the gameplay group above, so this one placement needs both a
    // full-screen native and an interstitial.
    EXPECT_EQ(core.GetFSNAUsageMap().at("menu"), true);
    EXPECT_TRUE(core.GetAdLoadDecision().ShouldLoadFSNA());
    EXPECT_TRUE(core.GetAdLoadDecision().ShouldLoadInterstitial());
    EXPECT_FALSE(core.admob_idAO.empty() || core.admob_idRW.empty() || core.admob_idBN.empty() ||
                 core.admob_idMREC.empty());

    // Two onboarding steps; the intro has kTutorialCount pages.
    const Json& splash = custom.at("Splash");
    EXPECT_EQ(splash.at("splashConfigs").size(), 2u);
    EXPECT_EQ(splash.at("introConfig").at("tutorialCount"), NetConfigsDefaults::kTutorialCount);
    // Extra tips are allowed, but with fewer tips than intro pages some page would have none of
    // its own.
    EXPECT_GE(splash.at("introConfig").at("tipText").size(),
              static_cast<std::size_t>(NetConfigsDefaults::kTutorialCount));

    // Every native placement of the run has a switched-on entry and a unit record.
    std::set<std::string> natives = {"loading", "NA_menu"};
    // The set folds a name used in several places into one, which the size comparison at the end
    // relies on.
    for (const auto& p : Texts(splash.at("selectAgeConfig").at("adsPosition"))) natives.insert(p);
    for (const auto& p : Texts(splash.at("introConfig").at("adsPosition"))) natives.insert(p);
    const Json& adsConfig = custom.at("AdsConfig");
    for (const auto& entry : adsConfig.at("naInterConfigs"))
        for (const auto& p : Texts(entry.at("pos"))) natives.insert(p);
    for (const auto& p : Texts(adsConfig.at("naAfterInter").at("nativePosition")))
        natives.insert(p);
    for (const auto& slot : adsConfig.at("relocationNative"))
        natives.insert(slot.at("adsPosition").get<std::string>());
    EXPECT_TRUE(natives.count("complete_all_step"));
    for (const auto& pos : natives) {
        SCOPED_TRACE(pos);
        const auto* entry = ads.native.Find(pos);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnable);
        EXPECT_GT(entry->reloadTime, 0.0f);
        // Counting the matches instead of stopping at the first catches duplicates as well: two
        // records for one placement fail just as none does.
        int records = 0;
        for (const auto& unit : units.unitInfos)
            if (unit.pos == pos) {
                ++records;
                EXPECT_FALSE(unit.idAllPrice.empty());
            }
        EXPECT_EQ(records, 1);
    }
    // Each collected name was found above, so equal sizes mean the ads text holds nothing else. An
    // unused or repeated native entry would make posInfos one longer than the set.
    EXPECT_EQ(ads.native.posInfos.size(), natives.size());
}

}  // namespace
