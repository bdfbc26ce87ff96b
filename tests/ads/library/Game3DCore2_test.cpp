/*
 * Covers the core that serves interstitial placements from two sources, native groups through the
 * Android adapter and interstitial groups through the AdMob adapter. The first tests work on the
 * configuration record alone: which sources to load, and which source each placement uses. Later
 * ones pass text to InitStats and check that the decision, the map and the adapters agree with it.
 * The last builds a complete facade object from the asset's default texts.
 */
#include "ads/library/Game3DCore2.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ads/library/AdmobMediation.h"
#include "ads/library/AndroidMediation.h"
#include "ads/library/ConfigText.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using Configs = Game3DCore2::Configs;

// Makes one group from each inner list and leaves the other fields at their defaults. An outer {}
// means no groups, while {{}} means one group without placements.
Configs Groups(std::vector<std::vector<std::string>> fsna,
               std::vector<std::vector<std::string>> inter) {
    Configs c;
    for (auto& pos : fsna) {
        FSNAInfo g;
        g.pos = pos;
        c.fsna_infos.push_back(g);
    }
    for (auto& pos : inter) {
        InterstitialInfo g;
        g.pos = pos;
        c.interstitialInfos.push_back(g);
    }
    return c;
}

TEST(Game3DCore2Configs, TheLoadDecisionFollowsWhichGroupsHavePlacements) {
    struct Case {
        const char* name;
        Configs configs;
        bool fsna;
        bool inter;
    };
    // Natives load as soon as one native group has a placement. Interstitials load when at least
    // one of their placements is missing from all native groups: with natives on "menu" and
    // interstitials on "menu" and "play", "play" is left over, so both load.
    const Case cases[] = {
        {"no groups", Groups({}, {}), false, false},
        {"empty pos lists count as none", Groups({{}}, {{}}), false, false},
        {"interstitial groups only", Groups({}, {{"play", "menu"}}), false, true},
        {"native groups only", Groups({{"menu"}}, {{}}), true, false},
        {"natives cover every interstitial placement", Groups({{"mission", "menu"}}, {{"menu"}}),
         true, false},
        {"natives cover some", Groups({{"menu"}}, {{"menu", "play"}}), true, true},
        {"coverage over several groups", Groups({{"a"}, {"b"}}, {{"b"}, {"a"}}), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decision = c.configs.GetAdLoadDecision();
        EXPECT_EQ(decision.ShouldLoadFSNA(), c.fsna);
        EXPECT_EQ(decision.ShouldLoadInterstitial(), c.inter);
    }
}

TEST(Game3DCore2Configs, TheUsageMapSendsPlacementsListedByNativesToThem) {
    const Configs c = Groups({{"menu"}, {"mission", "menu"}}, {{"menu", "play"}, {"play"}});
    // "menu" is in both lists and goes to the natives; "play" is listed twice by interstitials and
    // yields one false entry.
    const std::map<std::string, bool> expected = {
        {"menu", true}, {"mission", true}, {"play", false}};
    EXPECT_EQ(c.GetFSNAUsageMap(), expected);
}

TEST(Game3DCore2Configs, TheRecordIsReadByExactKeysAndBuildersHaveTheirValues) {
    // "Admob_idAO" differs from the field's key in its first letter's case, so it is skipped and
    // admob_idAO keeps its default.
    auto record = VQ_Library::NET::ConfigText::Read<Configs>(
        R"({"admob_idRW": "rw", "Admob_idAO": "ignored",
            "fsna_infos": [{"groupName": "g", "pos": ["menu"], "useEndCard": true, "adTime": 5}],
            "interstitialInfos": [{"groupName": "gameplay", "pos": ["play"], "id": "i1"}]})",
        "ad_core_config");
    EXPECT_EQ(record.admob_idRW, "rw");
    EXPECT_EQ(record.admob_idAO, "");
    EXPECT_EQ(record.Fsna_Infos().at(0).AdTime(), 5);
    // A missing reloadAfterShow reads as false, whereas CreateDefault below sets it to true for
    // the native group. A parsed group does not inherit the builder's values.
    EXPECT_FALSE(record.Fsna_Infos().at(0).ReloadAfterShow());
    EXPECT_EQ(record.InterstitialInfos().at(0).Id(), "i1");

    const Configs ready = Configs::CreateDefault();
    EXPECT_EQ(ready.interstitialInfos.at(0).pos, (std::vector<std::string>{"test", "test1"}));
    EXPECT_FALSE(ready.interstitialInfos.at(0).reloadAfterShow);
    const FSNAInfo& fsna = ready.fsna_infos.at(0);
    EXPECT_EQ(fsna.pos, std::vector<std::string>{"test"});
    EXPECT_TRUE(fsna.useEndCard && fsna.reloadAfterShow);
    EXPECT_EQ(fsna.adTime, 5);
    EXPECT_EQ(fsna.endCardTime, 3);
}

using Game3DCore2Test = EngineTest;

TEST_F(Game3DCore2Test, InitStatsBuildsTheAdaptersOnceAndRoutesByThePlacementMap) {
    Game3DCore2* core = GameObject::Create("Core")->AddComponent<Game3DCore2>();
    EXPECT_FALSE(core->IsFAReady("menu"));  // before its configuration: nothing, no crash
    // "menu" is in both kinds of group and "play" in one, so both sources have to load and the two
    // placements take different routes.
    core->InitStats(R"({"admob_idBN": "bn", "admob_idMREC": "mrec",
        "fsna_infos": [{"groupName": "gameplay", "pos": ["menu"], "idFSNA": "f"}],
        "interstitialInfos": [{"groupName": "gameplay", "pos": ["menu", "play"], "id": "i"}]})");
    ASSERT_NE(core->admobMediation(), nullptr);
    ASSERT_NE(core->androidCall(), nullptr);
    // InitStats creates the adapters, and the instances reached through Ins() must be the very
    // ones the core holds.
    EXPECT_EQ(AdmobMediation::Ins(), core->admobMediation());
    EXPECT_EQ(AndroidMediation::Ins(), core->androidCall());
    EXPECT_EQ(core->admobMediation()->idBN, "bn");
    EXPECT_EQ(core->androidCall()->groups.at(0).idFSNA, "f");
    EXPECT_TRUE(core->adLoadDecision.ShouldLoadFSNA());
    EXPECT_TRUE(core->adLoadDecision.ShouldLoadInterstitial());
    EXPECT_TRUE(core->UsesFSNA("menu"));
    EXPECT_FALSE(core->UsesFSNA("play"));
    EXPECT_FALSE(core->UsesFSNA("changehero"));  // unlisted: the SDK adapter answers
    EXPECT_FALSE(core->IsFAReady("changehero"));
    EXPECT_TRUE(core->IsBNReady());
    EXPECT_TRUE(core->IsMRECReady());

    core->InitializeMRECAds();  // marks the MREC started without loading it
    EXPECT_TRUE(core->admobMediation()->isInitMrec);
    EXPECT_FALSE(core->admobMediation()->isLoadedMrec);

    AdmobMediation* first = core->admobMediation();
    // The second text has an empty banner identifier. Were it applied, IsBNReady would turn false,
    // as it does for the unreadable text in the next test.
    core->InitStats(R"({"admob_idBN": ""})");  // later texts change nothing
    EXPECT_EQ(core->admobMediation(), first);
    EXPECT_TRUE(core->IsBNReady());
}

TEST_F(Game3DCore2Test, AnUnreadableCoreTextGivesNoGroupsAndEmptyIdentifiers) {
    Game3DCore2* core = GameObject::Create("Core")->AddComponent<Game3DCore2>();
    // The array is never closed, so parsing fails. The adapters are still created, with empty
    // identifiers, which is why admobMediation() can be used at the end of the test.
    core->InitStats("{\"fsna_infos\": [");
    EXPECT_TRUE(LoggedError("ad_core_config"));
    EXPECT_FALSE(core->adLoadDecision.ShouldLoadFSNA());
    EXPECT_FALSE(core->adLoadDecision.ShouldLoadInterstitial());
    EXPECT_TRUE(core->useFSNA.empty());
    EXPECT_FALSE(core->IsBNReady());
    EXPECT_FALSE(core->IsMRECReady());
    // Without an identifier the MREC start is refused and the started mark stays off, unlike the
    // configured case above.
    core->InitializeMRECAds();
    EXPECT_FALSE(core->admobMediation()->isInitMrec);
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

class DefaultTextsTest : public FacadeTest {
protected:
    void ConfigureAsset(NetConfigsSO& asset) override {
        NetConfigsSO::ApplyDefaults(asset);
        // Set after ApplyDefaults, so that a type written by the defaults cannot replace it.
        asset.SetupAdType = InitNetType::Default;  // applied when the facade is created
    }
};

// The facade's object with the real core, started from the asset's default texts.
TEST_F(DefaultTextsTest, TheDefaultTextsStartTheCoreWithBothSourcesAndTheNativeUnits) {
    // Follows the steps of BuildFacade by hand, because that helper would attach the recording
    // core in place of the real one.
    GameObject* object = GameObject::Create("AdsManager");
    object->SetActive(false);
    auto* gameCore = object->AddComponent<Game3DCore2>();
    auto* units = object->AddComponent<AdmobNativeConfigs>();
    auto* facade = object->AddComponent<AdsManager>();
    facade->listAvailableAdCore.push_back(Ref<AdsCore>(gameCore));
    // Activation runs the whole chain: the facade reads the asset, chooses the core, passes it its
    // text and hands the unit text to the native component. The checks below need no further call.
    object->SetActive(true);

    EXPECT_EQ(facade->AdsCoreIns(), gameCore);
    EXPECT_TRUE(gameCore->isInitStats);
    EXPECT_TRUE(gameCore->adLoadDecision.ShouldLoadFSNA());
    EXPECT_TRUE(gameCore->adLoadDecision.ShouldLoadInterstitial());
    EXPECT_TRUE(gameCore->UsesFSNA("menu"));
    // "mission" is not routed to the natives, so it falls to the interstitial adapter. This is why
    // both sources have to load.
    EXPECT_FALSE(gameCore->UsesFSNA("mission"));
    ASSERT_TRUE(units->configs.has_value());
    // "loading" must appear in two separate default texts, the unit list and the native block of
    // the ads configuration, for both halves to be present.
    EXPECT_TRUE(units->GetNativeInfo("loading").first.has_value());
    EXPECT_TRUE(units->GetNativeInfo("loading").second.has_value());
    EXPECT_FALSE(LoggedError(""));
    StepFrames(3);
}

}  // namespace
}  // namespace ads_test
