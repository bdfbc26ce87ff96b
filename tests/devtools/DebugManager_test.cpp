/*
 * Tests the debug panel from creation to destruction. On activation it fills its local texts and
 * subscribes to ad, status, configuration and attribution events; one frame later it shows the
 * attribution SDK's state and fits its canvas to the screen. Events are routed to the view of
 * their ad format, some directly and some through the facade's main-thread queue. The order of
 * set-up matters throughout: the build flags and services come before the panel, and the panel
 * before the sources of the events it is to catch.
 */
#include "devtools/DebugManager.h"

#include <gtest/gtest.h>

#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "services/attribution/AdjustManager.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

using VQ_Library::NET::AdjustManager;
using VQ_Library::NET::RemoteConfig;

// Green marks a text equal to the shipped one, a chosen override or a working SDK, and red a
// missing SDK. White marks a differing text or an unchosen button, but also the label on the
// chosen one.
const Color kGreen(0, 1, 0, 1), kWhite(1, 1, 1, 1), kBlack(0, 0, 0, 1), kRed(1, 0, 0, 1);

class DebugManagerTest : public DevtoolsTest {
protected:
    // The panel with every text, the six views and five override buttons, built inactive and
    // then activated as a scene does.
    DebugManager* BuildPanel() {
        GameObject* o = GameObject::Create("DebugManager");
        o->SetActive(false);
        DebugManager* m = o->AddComponent<DebugManager>();
        canvas = GameObject::Create("DebugCanvas");
        canvas->AddComponent<CanvasScaler>();
        // Left inactive so that a test can see the panel itself switch it on.
        canvas->SetActive(false);
        m->debugCanvas = canvas;
        m->openDebugBtn = GameObject::Create("OpenDebugBtn");
        m->debugPanel = GameObject::Create("DebugPanel");
        // Loops over the addresses of the fields so that each gets a label of its own. A new text
        // on the panel has to be added here, or it stays null in the tests.
        for (Ref<Text>* t : {&m->versionText,
                             &m->firebaseText,
                             &m->adsConfigText,
                             &m->adsConfigGGText,
                             &m->adsConfigApplovinText,
                             &m->adsConfigMtgText,
                             &m->adsConfigUnityText,
                             &m->customConfigText,
                             &m->customConfigGGText,
                             &m->customConfigApplovinText,
                             &m->customConfigMtgText,
                             &m->customConfigUnityText,
                             &m->adCore0Text,
                             &m->adCore1Text,
                             &m->adCore2Text,
                             &m->adCore3Text,
                             &m->localNetText,
                             &m->adjustStatusText,
                             &m->adjustIDText,
                             &m->adjustStartType,
                             &m->adjustNote,
                             &m->adjustTrackerToken,
                             &m->adjustTrackerName,
                             &m->adjustNetwork,
                             &m->adjustCampaign,
                             &m->adjustAdgroup,
                             &m->adjustCreative,
                             &m->adjustClickLabel,
                             &m->adjustCostType,
                             &m->adjustCostAmount,
                             &m->adjustCostCurrency,
                             &m->adjustFbInstallReferrer,
                             &m->adjustSourceNormalNetwork,
                             &m->adjustAdsConfig,
                             &m->adjustCustomConfig})
            *t = Label("text", o);
        m->banner = MakeView("BN");
        m->interstitial = MakeView("FA");
        m->reward = MakeView("RW");
        m->appOpen = MakeView("AO");
        m->native = MakeView("NA");
        m->mrec = MakeView("MREC");
        // Image and label with the same index belong to the same network, so both lists are filled
        // in step.
        for (int i = 0; i < 5; ++i) {
            m->adjustSourceImages.emplace_back(GameObject::Create("Src")->AddComponent<Image>());
            m->adjustSourceTexts.emplace_back(Label("SrcLabel", o));
        }
        o->SetActive(true);
        return m;
    }

    // Belongs to the panel built last: each BuildPanel call replaces it.
    GameObject* canvas = nullptr;
};

TEST_F(DebugManagerTest, ExistsOnlyInDebugOrHackBuilds) {
    // Taken before any panel is built. Equal counts afterwards show that a removed panel leaves no
    // handler behind.
    const int before = VQ_Event::Common::FA_UpdateStatus.subscriberCount();
    Ref<DebugManager> none = BuildPanel();  // no set-up component at all
    MakeSetup(false, false);
    Ref<DebugManager> off = BuildPanel();
    // The removal takes effect with the frame, which is why the panels are held by Ref and asked
    // whether they are alive.
    StepFrames(1);
    EXPECT_FALSE(none.alive());
    EXPECT_FALSE(off.alive());
    EXPECT_EQ(VQ_Event::Common::FA_UpdateStatus.subscriberCount(), before);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "DebugManager removed: not a debug build"));

    // The second flag alone, hack without debug, is enough to keep the panel.
    MakeSetup(false, true);
    Ref<DebugManager> hack = BuildPanel();
    StepFrames(1);
    EXPECT_TRUE(hack.alive());
}

TEST_F(DebugManagerTest, CreationFillsTheLocalTextsAndHidesThePanel) {
    MakeSetup(true);
    // The panel reads the last version while it is created, so it has to be stored before that.
    Preferences::SetString("LastVersion", "0.9.1");
    DebugManager* m = BuildPanel();
    EXPECT_EQ(m->versionText->text(), "VER: 1.0.0| LAST VER: 0.9.1");
    EXPECT_TRUE(m->debugCanvas->activeSelf());
    EXPECT_FALSE(m->openDebugBtn->activeSelf());
    EXPECT_FALSE(m->debugPanel->activeSelf());
    // A sample of the texts that wait for the remote configuration; they show a placeholder until
    // the fetch completes.
    for (Text* t : {m->adsConfigText.get(), m->adsConfigUnityText.get(), m->customConfigText.get(),
                    m->adCore3Text.get()})
        EXPECT_EQ(t->text(), "LOADING ...");
    EXPECT_EQ(m->customConfigGGText->text(), "");  // the variants wait for the comparison
    EXPECT_EQ(m->localNetText->text(),
              "\n\nMEDIATION\nSetupAdType: RemoteConfigs\nIsMediationManually: False"
              "\nIsInitAOManually: False\nIsInitFAManually: False\nIsInitRWManually: False"
              "\nIsInitBNManually: False\nIsInitMRECManually: False");
    EXPECT_EQ(m->interstitial->debugText->text(), "----");
}

// CheckRemoteConfig and CompareJsonStrings are static, so one label is enough and no panel is
// built.
TEST_F(DebugManagerTest, RemoteTextComparison) {
    Text* t = Label("Shown");
    struct Case {
        std::string remote, shipped;
        Color color;
        std::string shown;
    };
    const std::string warning = "\u26A0\uFE0F No remote config available";
    // The colour comes from comparing the raw texts, the shown text from formatting the remote
    // one. So the same JSON with other spacing is white, and two empty texts are green although
    // the warning is shown. A remote text of nothing but white space counts as not available.
    const Case cases[] = {
        {R"({"a":1})", R"({"a":1})", kGreen, "{\n  \"a\": 1\n}"},
        {R"({ "a": 1 })", R"({"a":1})", kWhite, "{\n  \"a\": 1\n}"},  // raw texts differ
        {"not json", "", kWhite, "not json"},
        {"", R"({"a":1})", kWhite, warning},
        {"  \n\t", R"({"a":1})", kWhite, warning},
        {"", "", kGreen, warning},
    };
    // The label is shared, so each case has to set both colour and text anew and not rely on what
    // the last one left.
    for (const Case& c : cases) {
        DebugManager::CheckRemoteConfig(c.remote, c.shipped, t);
        EXPECT_EQ(t->color(), c.color) << c.remote;
        EXPECT_EQ(t->text(), c.shown) << c.remote;
    }
    // A text nested within the bound is pretty-printed; a deeper one is shown as it came.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // With depth 2 the helper gives "[[]]". Depth 64 is the deepest that is still formatted.
    DebugManager::CheckRemoteConfig(nested(64), "", t);
    // rfind from position 0 can only match at the start, so this tests for a prefix: one bracket
    // per line, two spaces deeper each time.
    EXPECT_EQ(t->text().rfind("[\n  [\n    [", 0), 0u);
    // 65 is the first depth past the bound; 50000 would be enough to threaten the stack of a
    // parser that recursed without a limit. Past the bound even a text compared with itself is not
    // equal, because it is not parsed.
    for (int depth : {65, 50000}) {
        DebugManager::CheckRemoteConfig(nested(depth), "", t);
        EXPECT_EQ(t->text(), nested(depth));
        EXPECT_FALSE(DebugManager::CompareJsonStrings(nested(depth), nested(depth)));
    }
    DebugManager::CheckRemoteConfig("{}", "{}", nullptr);  // no label: nothing happens

    // This comparison works on the parsed values, so spacing does not matter, unlike for the
    // colour above. Texts that do not parse are unequal even when identical.
    EXPECT_TRUE(DebugManager::CompareJsonStrings(R"({"a":[1,2]})", R"( { "a" : [1, 2] } )"));
    EXPECT_FALSE(DebugManager::CompareJsonStrings(R"({"a":1})", R"({"a":2})"));
    EXPECT_FALSE(DebugManager::CompareJsonStrings("oops", "oops"));
}

TEST_F(DebugManagerTest, NetworkOverrideIsStoredSavedAndHighlighted) {
    MakeSetup(true);
    DebugManager* m = BuildPanel();
    // Order 2 stands for "applovin", as the table at the end of this test shows.
    m->Adjust_OnClickUserSource(2);
    EXPECT_EQ(Preferences::GetString("debug_source_path"), "applovin");
    // The choice applies only when the app is opened again, so it has to be saved at once and not
    // left pending.
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(m->adjustSourceNormalNetwork->text(), "applovin");
    // Checks the other four as well, since picking one network has to leave exactly one
    // highlighted.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m->adjustSourceImages[i]->color(), i == 2 ? kGreen : kWhite) << i;
        EXPECT_EQ(m->adjustSourceTexts[i]->color(), i == 2 ? kWhite : kBlack) << i;
    }
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "Re-open app for applying"));

    m->Adjust_OnClickUserSource(0);
    EXPECT_EQ(Preferences::GetString("debug_source_path"), "organic");
    EXPECT_EQ(AdjustManager::Classify("organic"), -1);
    m->Adjust_OnClickUserSource(9);
    // "unset" would come back if the key were missing, so this shows that an order outside the
    // list still stores a value.
    EXPECT_EQ(Preferences::GetString("debug_source_path", "unset"), "");
    const char* expected[] = {"organic", "google", "applovin", "mtg", "unity", ""};
    for (int order = 0; order < 6; ++order)
        EXPECT_EQ(DebugManager::SourceForOrder(order), expected[order]);
}

TEST_F(DebugManagerTest, EventsReachTheirViewsUntilThePanelIsDestroyed) {
    MakeSetup(true);
    // The facade's queue carries events to the main thread, so it has to exist before the rewarded
    // and native events below are raised.
    BuildFacade();
    // Counted after the facade is built and before the panel, so that the difference is the
    // panel's own handlers.
    const int before = VQ_Event::AdmobMediation::Interstitial::OnAdPaid.subscriberCount();
    const int beforeStatus = VQ_Event::Common::FA_UpdateStatus.subscriberCount();
    DebugManager* m = BuildPanel();
    VQ_Event::Common::FA_UpdateStatus.Invoke("fa line");
    VQ_Event::Common::BN_UpdateStatus.Invoke("bn line");
    VQ_Event::FB_UpdateStatus.Invoke("Init Firebase");
    VQ_Event::AdmobMediation::AppOpen::OnAdRequest.Invoke("ao-unit");
    VQ_Event::AdmobMediation::Mrec::OnAdClicked.Invoke("mrec-unit");
    VQ_Event::AdmobMediation::Interstitial::OnAdPaid.Invoke("fa-unit", {2000, "USD"});
    EXPECT_EQ(m->interstitial->debugText->text(), "[MEDIATION] fa line");
    EXPECT_EQ(m->banner->debugText->text(), "[MEDIATION] bn line");
    EXPECT_EQ(m->firebaseText->text(), "REMOTE STT: Init Firebase");
    EXPECT_EQ(Row(m->appOpen.get(), 1, "status"), "Loading");
    EXPECT_EQ(Row(m->mrec.get(), 1, "event"), "Clicked");
    EXPECT_EQ(Row(m->interstitial.get(), 1, "impressions"), "Paid rev count: 1");
    // The payment above was for the interstitial; the reward view must not count it.
    EXPECT_EQ(Row(m->reward.get(), 1, "impressions"), "Paid rev count: 0");

    // Handlers of events the SDK may raise on its threads update the UI from the facade's
    // queue, on the main thread.
    VQ_Event::AdmobMediation::Rewarded::OnPlayerReceivedReward.Invoke("rw-unit", {"coin", 5});
    VQ_Event::AdmobMediation::NativeAdvance::OnAdLoadFailed.Invoke("na-unit", {});
    // No frame has run since the event was raised, so the row still has its reset text. This tells
    // a queued handler from a direct one.
    EXPECT_EQ(Row(m->reward.get(), 1, "event"), "----");
    StepFrames(2);
    EXPECT_EQ(Row(m->reward.get(), 1, "event"), "ReceiveReward");
    EXPECT_EQ(Row(m->native.get(), 1, "event"), "LoadFailed");

    // A reward queued just before the panel goes touches nothing afterwards.
    VQ_Event::AdmobMediation::Rewarded::OnPlayerReceivedReward.Invoke("rw-unit", {"coin", 5});
    // The view goes as well as the panel, so the queued handler would find neither of the objects
    // it was meant to update.
    Object::Destroy(m->reward->gameObject());
    Object::Destroy(m->gameObject());
    // Lets the destruction happen and the queue run its leftover entry before the subscriptions
    // are counted.
    StepFrames(3);
    EXPECT_EQ(VQ_Event::AdmobMediation::Interstitial::OnAdPaid.subscriberCount(), before);
    EXPECT_EQ(VQ_Event::Common::FA_UpdateStatus.subscriberCount(), beforeStatus);
    EXPECT_FALSE(RemoteConfig::OnAllJsonsComplete.HasSubscribers());
    EXPECT_FALSE(AdjustManager::OnNetworkReady.HasSubscribers());
}

TEST_F(DebugManagerTest, StartShowsTheAttributionSdkAndFitsTheCanvas) {
    MakeSetup(true);
    BootServices();
    DebugManager* m = BuildPanel();
    // The attribution texts and the canvas fit are written in the panel's first frame, not during
    // creation.
    StepFrames(1);
    EXPECT_EQ(m->adjustStatusText->text(), "Adjust available sandbox: v5");
    EXPECT_EQ(m->adjustStatusText->color(), kGreen);
    EXPECT_EQ(m->adjustIDText->text(), "simapptoken01");
    EXPECT_EQ(m->adjustStartType->text(), "False");
    // The canvas takes a landscape reference here and a portrait one below, after the screen has
    // been turned to 1080 by 1920.
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->referenceResolution(), Vector2(1920, 1080));

    // Takes the SDK object away and boots again, so the second panel starts without one. The first
    // panel stays as it was.
    profile.attribution.sdkObject.reset();
    BootServices();
    Screen::SetResolution(1080, 1920);
    DebugManager* other = BuildPanel();
    StepFrames(1);
    EXPECT_EQ(other->adjustStatusText->text(), "Adjust object not found");
    EXPECT_EQ(other->adjustStatusText->color(), kRed);
    EXPECT_EQ(other->adjustIDText->text(), "");
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->referenceResolution(), Vector2(1080, 1920));
}

// A start with remote configuration and attribution: the texts are compared with the shipped
// ones, the swapped texts and the network are shown, then the attribution record.
TEST_F(DebugManagerTest, ShowsTheFetchedConfigurationAndTheAttribution) {
    MakeSetup(true);
    // Only three keys are served. The ads text equals the shipped one and turns green, the custom
    // text differs and stays white, and a key that is not served ends in the warning.
    profile.remoteConfig.server = {{"ads_config", services_test::kShippedAds},
                                   {"ads_config_google", R"({"typeMediation":0})"},
                                   {"custom_config", R"({"Splash":{"loadIntro":false}})"}};
    profile.attribution.attribution.campaign = "spring";
    profile.attribution.attribution.costAmount = 0.25;
    BootServices();
    BuildFacade();
    // Built before RemoteConfig and AdjustManager are added, so that it is already subscribed when
    // the fetch completes and the network is known.
    DebugManager* m = BuildPanel();
    RemoteConfig* rc = AddRemoteConfig();
    GameObject::Create("AdjustManager")->AddComponent<AdjustManager>();
    ASSERT_TRUE(UntilFetched(rc));
    // One more frame after the fetch, so that the panel has handled the results before its texts
    // are read.
    StepFrames(1);

    EXPECT_EQ(m->adsConfigText->color(), kGreen);
    EXPECT_EQ(m->adsConfigGGText->color(), kWhite);
    EXPECT_EQ(m->adsConfigGGText->text(), "{\n  \"typeMediation\": 0\n}");
    EXPECT_EQ(m->adsConfigMtgText->text(), "\u26A0\uFE0F No remote config available");
    EXPECT_EQ(m->customConfigText->color(), kWhite);
    EXPECT_EQ(m->customConfigText->text(), "{\n  \"Splash\": {\n    \"loadIntro\": false\n  }\n}");
    EXPECT_EQ(m->adCore0Text->color(), kGreen);  // the shipped core text, as the default
    EXPECT_EQ(m->adCore1Text->text(), "\u26A0\uFE0F No remote config available");
    // The two attribution-side texts follow the same rule: the ads configuration matches the
    // shipped one, the custom one does not.
    EXPECT_EQ(m->adjustAdsConfig->color(), kGreen);
    EXPECT_EQ(m->adjustCustomConfig->color(), kWhite);

    // The note names the network as known when the record arrives.
    ASSERT_TRUE(StepUntilTrue([m] { return !m->adjustNote->text().empty(); }, 1200));
    EXPECT_EQ(m->adjustNote->text().rfind("Attribution: ", 0), 0u);
    EXPECT_EQ(m->adjustTrackerToken->text(), "abc123");
    EXPECT_EQ(m->adjustNetwork->text(), "Organic");
    EXPECT_EQ(m->adjustCampaign->text(), "spring");
    // The cost is shown in its short form, 0.25, without padding zeros.
    EXPECT_EQ(m->adjustCostAmount->text(), "0.25");
    EXPECT_EQ(m->adjustCostCurrency->text(), "");
}

}  // namespace
}  // namespace devtools_test
