// The first scene: the ad library's set-up object first, the testers' panel (debug builds),
// then the ad facade's, the services', the app-open caller's and the break countdown's objects
// kept across loads under "DDOL", the scene's LoadingScene, the reminders' controller, an event
// system and the loading screen with the onboarding steps and the completion chain's panels on
// "Canvas" (their native panels are the game's dressed ones).
#include <algorithm>
#include <string>
#include <vector>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsManager.h"
#include "ads/library/Game3DCore2.h"
#include "ads/library/appopen/AppOpenCaller.h"
#include "ads/library/breakads/BreakAdsInterstitial.h"
#include "content/Content.h"
#include "content/ads/NativePanels.h"
#include "content/loading/SceneLoading.h"
#include "content/scenes/Scenes.h"
#include "core/setup/DDOL.h"
#include "core/setup/VQ_SETUP.h"
#include "devtools/DebugPanelLayout.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "launch/LaunchScreens.h"
#include "services/attribution/AdjustManager.h"
#include "services/game/RemoteConfigControl.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "services/remoteconfig/CustomConfig.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace content::scenes {
namespace {

using namespace VQ_Library::NET;

// The facade with its one core and the native-ad units, built inactive so that the facade
// finds its core list set when it wakes.
void BuildAdsManager() {
    GameObject* object = GameObject::Create("AdsManager");
    object->SetActive(false);
    object->transform()->SetParent(DDOL::Instance()->transform(), false);
    auto* core = object->AddComponent<Game3DCore2>();
    core->type = AdCoreType::Core0;
    object->AddComponent<AdmobNativeConfigs>();
    auto* facade = object->AddComponent<AdsManager>();
    facade->listAvailableAdCore.push_back(Ref<AdsCore>(core));
    object->SetActive(true);
}

// An object under DDOL carrying one component of type T.
template <class T>
T* BuildKept(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(DDOL::Instance()->transform(), false);
    return object->AddComponent<T>();
}

// The services, built after the facade so that remote configuration finds its cores: the
// fetch, the custom configuration's reader, the acquisition network and the game's values.
void BuildServices() {
    BuildKept<RemoteConfig>("RemoteConfig");
    BuildKept<WendoLib::Scripts::Common::CommonRemoteConfig>("CommonRemoteConfig");
    BuildKept<AdjustManager>("AdjustManager");
    BuildKept<RemoteConfigControl>("RemoteConfigControl");
}

// The completion chain's panels, one per display name of the default configuration's chains.
std::vector<std::string> ChainPanelNames() {
    std::vector<std::string> names;
    const auto document =
        WendoLib::Scripts::Common::CustomConfigReader::Read(DefaultCustomConfig());
    if (!document.adsConfig || !document.adsConfig->naInterConfigs) return names;
    for (const auto& chain : *document.adsConfig->naInterConfigs)
        if (chain.displayName)
            for (const std::string& name : *chain.displayName)
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
    return names;
}

// The loading screen and its steps; the native slots follow the default onboarding's lists.
void BuildLaunchScreen() {
    LaunchScreens::BuildNotificationControl();
    if (!EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    LaunchScreens::Layout layout;
    layout.introPages = 3;
    layout.ageNatives = {"native_age"};
    layout.introNatives = {"native_intro_0", "native_intro_1", "native_intro_2"};
    layout.chainPanels = ChainPanelNames();
    layout.nativePanel = ads::BuildNativePanel;
    LaunchScreens::BuildLoadingScreen(canvas, layout);
}

}  // namespace

void BuildFirstScene() {
    // First, so that its switches hold before any other object of the app wakes.
    auto* setup = GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>();
    setup->isDebug = kIsDebug;
    setup->isHack = kIsHack;
    setup->useAdmobTestID = kUseAdmobTestID;
    // Objects built by a scene builder wake when the builder returns: register the set-up now so
    // that the testers' panel sees its switches. It builds nothing unless isDebug or isHack.
    VQ_SETUP::Ins(setup);
    VQ_Library::DEBUG::BuildDebugPanel();

    BuildAdsManager();
    BuildServices();
    // The app-open caller and the break countdown, for the whole run. They wake with this
    // scene, before remote configuration starts its fetch, so they hear it complete.
    BuildKept<AppOpenCaller>("AppOpenCaller");
    BuildKept<BreakAdsInterstitial>("BreakAdsInterstitial");
    loading::BuildLoadingScene();

    BuildLaunchScreen();
}

}  // namespace content::scenes
