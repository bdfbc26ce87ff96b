// Splash: the title screen of the menu scene: hides the banner, shows the menu native, reveals
// the title after 1 s and the tap-to-start prompt 3 s later; a tap asks for the "play"
// interstitial, shows the banner and loads the gameplay scene "scene_night".
// Depends on CallAdsManager, AndroidMediation, NativeUIManager and the engine's scene loading.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameObject;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

class Splash final : public ScriptComponent {
public:
    static constexpr const char* kGameplayScene = "scene_night";

    static void DefineClass(ClassDefinition<Splash>& c);

    Ref<GameObject> title;
    Ref<GameObject> taptoStart;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> native;
    Coroutine loadAdsIe;

    void OnPlayClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Run();
    Routine LoadAd();
};
