/*
 * Fills the testers' panel and keeps it current. Awake applies the debug-build gate, writes
 * placeholders and the local setup, prepares the six format views and then subscribes; Start sizes
 * the canvas and reports on the attribution SDK object. From then on events drive the texts: ad
 * events go to the view of their format, while remote configuration and attribution events rerun
 * the show methods, which read the singletons afresh. The subscriptions live in subs_ and end when
 * OnDestroy clears it. Work already queued for the main thread can run later still, so it holds a
 * Ref to its view and tests it.
 */
#include "devtools/DebugManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "ads/library/AdsManager.h"
#include "ads/library/ConfigText.h"
#include "ads/library/NetConfigsSO.h"
#include "ads/library/VQ_Event.h"
#include "devtools/AppDataWipe.h"
#include "devtools/DebugBuild.h"
#include "devtools/ViewText.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/JsonText.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/attribution/Attribution.h"
#include "services/attribution/AdjustManager.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace VQ_Library::DEBUG {

using platform::ads::AdError;
using platform::ads::AdValue;
using platform::ads::LoadAdError;
using platform::ads::ResponseInfo;
using platform::ads::Reward;
using VQ_Library::Common::VQ_Event;
using VQ_Library::NET::AdjustManager;
using VQ_Library::NET::AdsManager;
using VQ_Library::NET::InitNetType;
using VQ_Library::NET::NetConfigsSO;
using VQ_Library::NET::RemoteConfig;
using View = Ref<AdFormatViewManager>;

namespace {

constexpr Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
constexpr Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
constexpr Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

const char* SetupName(InitNetType type) {
    switch (type) {
        case InitNetType::Default:
            return "Default";
        case InitNetType::RemoteConfigs:
            return "RemoteConfigs";
        case InitNetType::MMP:
            return "MMP";
    }
    return "Default";
}

// Runs `work` on the main thread through the facade's queue: handlers of events that the ads
// SDK may raise on its own threads never touch the UI there.
void OnMainThread(std::function<void()> work) {
    AdsManager::AdsEnqueueCallback(std::move(work));
}

}  // namespace

void DebugManager::DefineClass(ClassDefinition<DebugManager>& c) {
    // The panel's buttons name Adjust_OnClickUserSource and ClearData as text in
    // AddPersistentListener, so a renamed method needs its name changed here and in the layout.
    c.Method("Adjust_OnClickUserSource", &DebugManager::Adjust_OnClickUserSource)
        .Method("SelectedAdjustSourceBtn", &DebugManager::SelectedAdjustSourceBtn)
        .Method("ShowMediationDebugger", &DebugManager::ShowMediationDebugger)
        .PrivateMethod("ClearData", &DebugManager::ClearData);
}

std::string DebugManager::SourceForOrder(int order) {
    static const std::array<const char*, 5> kSources = {"organic", "google", "applovin", "mtg",
                                                        "unity"};
    // Order 1 gives google and 4 gives unity; -1 or 5 fails the range test and gives an empty text
    // instead of reading outside the array.
    return order >= 0 && order < static_cast<int>(kSources.size()) ? kSources[order] : "";
}

void DebugManager::Awake() {
    // Leaves before subscribing, so an object on its way to destruction receives no events.
    if (RemoveOutsideDebugBuild("DebugManager")) {
        Destroy(gameObject());
        return;
    }
    const std::string version = Application::version();
    SetText(versionText,
            "VER: " + version + "| LAST VER: " + Preferences::GetString("LastVersion", version));
    if (debugCanvas) debugCanvas->SetActive(true);
    if (openDebugBtn) openDebugBtn->SetActive(false);
    if (debugPanel) debugPanel->SetActive(false);
    for (const Ref<Text>* t : {&adsConfigText, &adsConfigGGText, &adsConfigApplovinText,
                               &adsConfigMtgText, &adsConfigUnityText, &customConfigText,
                               &adCore0Text, &adCore1Text, &adCore2Text, &adCore3Text})
        SetText(*t, "LOADING ...");
    ShowLocalSetup();
    for (const View* v : {&banner, &interstitial, &reward, &appOpen, &native, &mrec})
        if (*v) (*v)->Init();
    // Runs last, so that a status or configuration arriving through an event replaces the
    // placeholders instead of being overwritten by them, and finds its view already through Init.
    Subscribe();
}

void DebugManager::ShowLocalSetup() {
    // A missing setup asset is not an error here: the type falls back to Default and the flags
    // read as false.
    const NetConfigsSO* so = NetConfigsSO::Ins();
    std::string s = "\n\nMEDIATION";
    s += std::string("\nSetupAdType: ") + SetupName(so ? so->SetupAdType : InitNetType::Default);
    s += std::string("\nIsMediationManually: ") + TrueFalse(so && so->IsMediationManually);
    s += std::string("\nIsInitAOManually: ") + TrueFalse(so && so->IsInitAOManually);
    s += std::string("\nIsInitFAManually: ") + TrueFalse(so && so->IsInitFAManually);
    s += std::string("\nIsInitRWManually: ") + TrueFalse(so && so->IsInitRWManually);
    s += std::string("\nIsInitBNManually: ") + TrueFalse(so && so->IsInitBNManually);
    s += std::string("\nIsInitMRECManually: ") + TrueFalse(so && so->IsInitMRECManually);
    SetText(localNetText, s);
}

// Group is a type whose static events describe one ad format. The handlers copy the view's Ref
// here and test it at each call, so an empty one is skipped; a view assigned to the field after
// Awake would not be seen by them.
template <class Group>
void DebugManager::ListenUnits(const View& v) {
    subs_.push_back(Group::UpdateStatus.Subscribe([v](std::string st) {
        if (v) v->Admob_UpdateDebugText(st);
    }));
    subs_.push_back(Group::OnAdRequest.Subscribe([v](std::string id) {
        if (v) v->Admob_OnLoadEvent(id);
    }));
    subs_.push_back(Group::OnAdLoaded.Subscribe([v](std::string id, ResponseInfo info) {
        // info is the handler's own parameter, so the pointer is valid for the length of this call
        // and the view must not keep it. The same holds for value in the paid handler.
        if (v) v->Admob_OnLoadedEvent(id, &info);
    }));
    subs_.push_back(Group::OnAdLoadFailed.Subscribe([v](std::string id, LoadAdError e) {
        if (v) v->Admob_OnLoadFailedEvent(id, e);
    }));
    subs_.push_back(Group::OnAdPaid.Subscribe([v](std::string id, AdValue value) {
        if (v) v->Admob_OnPaidEvent(id, &value);
    }));
    subs_.push_back(Group::OnAdImpressionRecorded.Subscribe([v](std::string id) {
        if (v) v->Admob_OnImpressionRecordedEvent(id);
    }));
    subs_.push_back(Group::OnAdClicked.Subscribe([v](std::string id) {
        if (v) v->Admob_OnClickedEvent(id);
    }));
    subs_.push_back(Group::OnAdFullScreenContentOpened.Subscribe([v](std::string id) {
        if (v) v->Admob_OnFullScreenContentOpenedEvent(id);
    }));
    subs_.push_back(Group::OnAdFullScreenContentClosed.Subscribe([v](std::string id) {
        if (v) v->Admob_OnFullScreenContentClosedEvent(id);
    }));
}

template <class Group>
void DebugManager::ListenFullScreen(const View& v) {
    ListenUnits<Group>(v);
    subs_.push_back(Group::OnAdFullScreenContentFailed.Subscribe([v](std::string id, AdError e) {
        if (v) v->Admob_OnFullScreenContentFailedEvent(id, e);
    }));
}

void DebugManager::Subscribe() {
    using C = VQ_Event::Common;
    using A = VQ_Event::AdmobMediation;
    const std::pair<Event<std::string>*, const View*> status[] = {
        {&C::FA_UpdateStatus, &interstitial},
        {&C::RW_UpdateStatus, &reward},
        {&C::AO_UpdateStatus, &appOpen},
        {&C::BN_UpdateStatus, &banner},
        {&C::MRec_UpdateStatus, &mrec}};
    for (const auto& [channel, view] : status) {
        subs_.push_back(channel->Subscribe([v = *view](std::string st) {
            if (v) v->UpdateDebugText(st);
        }));
    }
    ListenFullScreen<A::AppOpen>(appOpen);
    ListenFullScreen<A::Interstitial>(interstitial);
    ListenFullScreen<A::Rewarded>(reward);
    // Raised on the ads SDK's thread.
    subs_.push_back(
        A::Rewarded::OnPlayerReceivedReward.Subscribe([v = reward](std::string id, Reward r) {
            // id and r are copied into the queued work because the handler's parameters are gone
            // when it runs. Clearing subs_ does not withdraw work already queued, hence the test
            // of v inside it.
            OnMainThread([v, id, r] {
                if (v) v->Admob_OnPlayerReceivedReward(id, r);
            });
        }));
    ListenUnits<A::Banner>(banner);
    ListenUnits<A::Mrec>(mrec);

    using N = A::NativeAdvance;
    // Native is spelled out instead of using ListenUnits because its loaded and failed answers
    // pass through the queue; it listens to five events and leaves out impressions, clicks and
    // full-screen changes.
    const View v = native;
    subs_.push_back(N::UpdateStatus.Subscribe([v](std::string st) {
        if (v) v->Admob_UpdateDebugText(st);
    }));
    subs_.push_back(N::OnAdRequest.Subscribe([v](std::string id) {
        if (v) v->Admob_OnLoadEvent(id);
    }));
    // The native panels' load answers may arrive on the SDK's thread.
    subs_.push_back(N::OnAdLoaded.Subscribe([v](std::string id, ResponseInfo info) {
        OnMainThread([v, id, info] {
            if (v) v->Admob_OnLoadedEvent(id, &info);
        });
    }));
    subs_.push_back(N::OnAdLoadFailed.Subscribe([v](std::string id, LoadAdError e) {
        OnMainThread([v, id, e] {
            if (v) v->Admob_OnLoadFailedEvent(id, e);
        });
    }));
    subs_.push_back(N::OnAdPaid.Subscribe([v](std::string id, AdValue value) {
        if (v) v->Admob_OnPaidEvent(id, &value);
    }));

    // The last four subscriptions hold this rather than a Ref, so they depend on subs_ being
    // cleared before the object goes.
    subs_.push_back(
        VQ_Event::FB_UpdateStatus.Subscribe([this](std::string st) { UpdateFirebaseText(st); }));
    subs_.push_back(
        RemoteConfig::OnAllJsonsComplete.Subscribe(this, &DebugManager::CompareAllTexts));
    subs_.push_back(RemoteConfig::OnFetchComplete.Subscribe(this, &DebugManager::ShowNetworkSwap));
    subs_.push_back(AdjustManager::OnNetworkReady.Subscribe(this, &DebugManager::ShowAttribution));
}

void DebugManager::Start() {
    if (!IsDebugBuild()) return;
    if (debugCanvas) {
        if (CanvasScaler* scaler = debugCanvas->GetComponent<CanvasScaler>()) {
            // Picks the reference by orientation: a 1080 by 2400 screen is portrait and gets 1080
            // by 1920; a square screen is not higher than wide and gets 1920 by 1080.
            scaler->referenceResolution(Screen::height() > Screen::width() ? Vector2(1080, 1920)
                                                                           : Vector2(1920, 1080));
        }
    }
    const auto sdk = platform::attribution::FindSdkObject();
    if (!sdk) {
        SetText(adjustStatusText, "Adjust object not found");
        if (adjustStatusText) adjustStatusText->color(kRed);
        SetText(adjustIDText, "");
        SetText(adjustStartType, "");
        return;
    }
    const NetConfigsSO* so = NetConfigsSO::Ins();
    const bool v4 = so && so->adjustVersion == VQ_Library::NET::AdjustVersion::Adjust_v4;
    SetText(adjustStatusText, "Adjust available " + sdk->environment + ": " + (v4 ? "v4" : "v5"));
    if (adjustStatusText) adjustStatusText->color(kGreen);
    SetText(adjustIDText, sdk->appToken);
    SetText(adjustStartType, TrueFalse(sdk->startManually));
}

void DebugManager::OnDestroy() {
    subs_.clear();
}

// Called by the source buttons with their index: order 2 stores applovin under kSourceKey and
// turns the third button green.
void DebugManager::Adjust_OnClickUserSource(int order) {
    const std::string source = SourceForOrder(order);
    Preferences::SetString(kSourceKey, source);
    // Written out at once, because the override is read at the next start and the app may be
    // killed before then.
    Preferences::Save();
    // ShowNetworkSwap writes the network in use to this same label, so it shows whichever of the
    // two ran last.
    SetText(adjustSourceNormalNetwork, source);
    SelectedAdjustSourceBtn(order);
    Debug::Log("Re-open app for applying");
}

// Order 1 turns image 1 green with white text and leaves the others white with black text; an
// order that matches no index, such as -1, clears the highlight. The two lists are walked
// separately, so they may differ in length or hold empty entries.
void DebugManager::SelectedAdjustSourceBtn(int order) {
    for (std::size_t i = 0; i < adjustSourceImages.size(); ++i)
        if (adjustSourceImages[i])
            adjustSourceImages[i]->color(static_cast<int>(i) == order ? kGreen : kWhite);
    for (std::size_t i = 0; i < adjustSourceTexts.size(); ++i)
        if (adjustSourceTexts[i])
            adjustSourceTexts[i]->color(static_cast<int>(i) == order ? kWhite : kBlack);
}

void DebugManager::ClearData() {
    ClearAppData();
}

void DebugManager::UpdateFirebaseText(const std::string& st) {
    SetText(firebaseText, "REMOTE STT: " + st);
}

void DebugManager::CheckRemoteConfig(const std::string& remoteSt, const std::string& defaultSt,
                                     Text* displayText) {
    if (!displayText) return;
    // Compares the raw texts, so a different space or member order is enough for white. It runs
    // before the blank test: an empty remote text against an empty default gives the warning in
    // green.
    displayText->color(remoteSt == defaultSt ? kGreen : kWhite);
    if (VQ_Library::NET::ConfigText::IsBlank(remoteSt)) {
        displayText->text("\u26A0\uFE0F No remote config available");
        return;
    }
    // Pretty-printed when it reads as JSON within the nesting bound; shown raw otherwise.
    const std::optional<nlohmann::json> doc = JsonText::Parse(remoteSt);
    displayText->text(doc ? JsonText::Dump(*doc, 2).value_or(remoteSt) : remoteSt);
}

// Compares parsed values, so {"a":1,"b":2} equals {"b":2,"a":1}, while the order inside arrays
// still counts. CheckRemoteConfig is stricter and would show that pair in white.
bool DebugManager::CompareJsonStrings(const std::string& json1, const std::string& json2) {
    const std::optional<nlohmann::json> a = JsonText::Parse(json1);
    const std::optional<nlohmann::json> b = JsonText::Parse(json2);
    return a && b && *a == *b;
}

// Runs on OnAllJsonsComplete. The five ads texts are held against one default and the five custom
// texts against another, so a network's own configuration turns white as soon as it departs from
// the shared default.
void DebugManager::CompareAllTexts() {
    const RemoteConfig* rc = RemoteConfig::Ins();
    if (!rc) return;
    const NetConfigsSO* so = NetConfigsSO::Ins();
    const std::string ads = so ? so->adsConfigsAndroid : "";
    const std::string custom = so ? so->customConfigsAndroid : "";
    const VQ_Library::NET::AdCoreConfigs cores =
        so ? so->adCoreConfigsAndroid : VQ_Library::NET::AdCoreConfigs();
    // Pointers into the singleton and the labels, used within this call alone. An unassigned label
    // gives null, which CheckRemoteConfig skips.
    const std::pair<const std::string*, Text*> adsTexts[] = {
        {&rc->ads_config, adsConfigText.get()},
        {&rc->ads_config_google, adsConfigGGText.get()},
        {&rc->ads_config_applovin, adsConfigApplovinText.get()},
        {&rc->ads_config_mtg, adsConfigMtgText.get()},
        {&rc->ads_config_unity, adsConfigUnityText.get()}};
    for (const auto& [remote, label] : adsTexts) CheckRemoteConfig(*remote, ads, label);
    const std::pair<const std::string*, Text*> customTexts[] = {
        {&rc->custom_config, customConfigText.get()},
        {&rc->custom_config_google, customConfigGGText.get()},
        {&rc->custom_config_applovin, customConfigApplovinText.get()},
        {&rc->custom_config_mtg, customConfigMtgText.get()},
        {&rc->custom_config_unity, customConfigUnityText.get()}};
    for (const auto& [remote, label] : customTexts) CheckRemoteConfig(*remote, custom, label);
    const Ref<Text>* coreTexts[] = {&adCore0Text, &adCore1Text, &adCore2Text, &adCore3Text};
    for (int n = 0; n < 4; ++n)
        CheckRemoteConfig(rc->ad_core_configs.ForCore(n), cores.ForCore(n), coreTexts[n]->get());
}

// Shows on the attribution page what the two general texts hold when the fetch completes, together
// with the network name. The two singletons are tested separately, so one can be missing without
// hiding the other's part.
void DebugManager::ShowNetworkSwap() {
    const NetConfigsSO* so = NetConfigsSO::Ins();
    if (const RemoteConfig* rc = RemoteConfig::Ins()) {
        CheckRemoteConfig(rc->ads_config, so ? so->adsConfigsAndroid : "", adjustAdsConfig.get());
        CheckRemoteConfig(rc->custom_config, so ? so->customConfigsAndroid : "",
                          adjustCustomConfig.get());
    }
    if (const AdjustManager* adjust = AdjustManager::Ins())
        SetText(adjustSourceNormalNetwork, adjust->NetworkName);
}

// Fills the page in stages: the network name needs just the manager, the details also need a ready
// attribution and a value from AdjustAttri. A stage that is not reached leaves its labels as they
// were.
void DebugManager::ShowAttribution() {
    const AdjustManager* adjust = AdjustManager::Ins();
    if (!adjust) return;
    SetText(adjustNote, "Attribution: " + adjust->NetworkName);
    if (!adjust->AttributionFromAdjustReady()) return;
    const auto a = adjust->AdjustAttri();
    if (!a) return;
    SetText(adjustTrackerToken, a->trackerToken);
    SetText(adjustTrackerName, a->trackerName);
    SetText(adjustNetwork, a->network);
    SetText(adjustCampaign, a->campaign);
    SetText(adjustAdgroup, a->adgroup);
    SetText(adjustCreative, a->creative);
    SetText(adjustClickLabel, a->clickLabel);
    SetText(adjustCostType, a->costType);
    // An absent amount shows as empty text, which keeps it apart from a real cost of 0.
    SetText(adjustCostAmount, a->costAmount ? fmt::format("{}", *a->costAmount) : "");
    SetText(adjustCostCurrency, a->costCurrency);
    SetText(adjustFbInstallReferrer, a->installReferrer);
}

}  // namespace VQ_Library::DEBUG
