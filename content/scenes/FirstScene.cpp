// The first scene: the ad library's set-up object first, then the ad facade's object kept
// across loads under "DDOL", then a stand-in for the loading screen that hands over to the
// menu after 3 s.
#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsManager.h"
#include "ads/library/Game3DCore2.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "content/standin/StandInLoader.h"
#include "core/setup/DDOL.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/runtime/GameObject.h"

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

}  // namespace

void BuildFirstScene() {
    // First, so that its switches hold before any other object of the app wakes.
    auto* setup = GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>();
    setup->isDebug = kIsDebug;
    setup->isHack = kIsHack;
    setup->useAdmobTestID = kUseAdmobTestID;

    BuildAdsManager();

    GameObject* loading = GameObject::Create("Loading");
    auto* loader = loading->AddComponent<StandInLoader>();
    loader->delay = 3.0f;
    loader->nextScene = kMenuScene;
}

}  // namespace content::scenes
