// The gameplay scene "scene_night": for now an empty root "World", the effect pool "Citizen"
// the hero, the hub and the city spawn their effects from, the scene's LoadingScene, the
// native-ad canvas and camera with the native slots and the natives after an interstitial, the
// break interstitial's warning and the reward popups.
#include "content/ads/GameplayAds.h"
#include "content/ads/NativePanels.h"
#include "content/ads/RewardPopups.h"
#include "content/effects/Effects.h"
#include "content/loading/SceneLoading.h"
#include "content/scenes/Scenes.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace content::scenes {

void BuildNightScene() {
    GameObject::Create("World");
    effects::BuildCitizenPool();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    loading::BuildLoadingScene();
    ads::BuildGameplayAds(ads::BuildNativeCanvas());
    ads::BuildRewardPopups();
}

}  // namespace content::scenes
