// DebugManager: the hub of the testers' panel. Shows the app version, the ad library's local
// setup, the remote texts against the setup asset's defaults, live ad events per format, the
// attribution SDK and the attribution, and offers a network override and a data wipe. It only
// exists in debug builds and drops every subscription when destroyed.
// Depends on the ad facade and VQ_Event, RemoteConfig, AdjustManager, the setup asset and the UI.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "devtools/AdFormatViewManager.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameObject;
class Image;
class Text;

namespace VQ_Library::DEBUG {

class DebugManager final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<DebugManager>& c);

    Ref<Text> versionText;
    Ref<GameObject> debugCanvas;
    Ref<GameObject> openDebugBtn;
    Ref<GameObject> debugPanel;
    Ref<Text> firebaseText;
    Ref<Text> adsConfigText, adsConfigGGText, adsConfigApplovinText, adsConfigMtgText,
        adsConfigUnityText;
    Ref<Text> customConfigText, customConfigGGText, customConfigApplovinText, customConfigMtgText,
        customConfigUnityText;
    Ref<Text> adCore0Text, adCore1Text, adCore2Text, adCore3Text;
    Ref<Text> localNetText;
    Ref<AdFormatViewManager> banner, interstitial, reward, appOpen, native, mrec;
    Ref<Text> adjustStatusText, adjustIDText, adjustStartType;
    Ref<Text> adjustNote;
    Ref<Text> adjustTrackerToken, adjustTrackerName, adjustNetwork, adjustCampaign, adjustAdgroup,
        adjustCreative, adjustClickLabel, adjustCostType, adjustCostAmount, adjustCostCurrency,
        adjustFbInstallReferrer;
    std::vector<Ref<Image>> adjustSourceImages;
    std::vector<Ref<Text>> adjustSourceTexts;
    Ref<Text> adjustSourceNormalNetwork;
    Ref<Text> adjustAdsConfig, adjustCustomConfig;

    // Preference key of the acquisition-network override, read at the next start.
    static constexpr const char* kSourceKey = "debug_source_path";
    // Override value of each button order: organic, google, applovin, mtg, unity.
    static std::string SourceForOrder(int order);

    // Stores the override of button `order` and saves the store; it applies after a restart.
    void Adjust_OnClickUserSource(int order);
    void SelectedAdjustSourceBtn(int order);
    void UpdateFirebaseText(const std::string& st);
    // Green when remoteSt equals defaultSt exactly, else white; the text indented when it is
    // JSON, raw when not, a warning line when blank.
    static void CheckRemoteConfig(const std::string& remoteSt, const std::string& defaultSt,
                                  Text* displayText);
    // Deep equality of two JSON texts; false when either does not parse.
    static bool CompareJsonStrings(const std::string& json1, const std::string& json2);
    void ShowMediationDebugger() {}

protected:
    // Removes the panel outside debug builds; otherwise fills the texts and subscribes.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClearData();
    void ShowLocalSetup();
    void Subscribe();
    template <class Group>
    void ListenUnits(const Ref<AdFormatViewManager>& view);
    template <class Group>
    void ListenFullScreen(const Ref<AdFormatViewManager>& view);
    void CompareAllTexts();
    void ShowNetworkSwap();
    void ShowAttribution();

    std::vector<Subscription> subs_;
};

}  // namespace VQ_Library::DEBUG
