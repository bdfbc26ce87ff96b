// LoadingScene: the game's scene changer, a scene-object singleton whose overlay covers the
// screen when its scene starts (hidden after 1 s and a 0.3 s fade) and while the next scene
// loads; it stops the menu music after loading any scene but the menu. Depends on
// SingletonMono, the runtime (scenes, routines), engine/ui, Master, AudioController.
#pragma once

#include <string>

#include "core/singleton/SingletonMono.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Image.h"

class LoadingScene : public SingletonMono<LoadingScene> {
public:
    static void DefineClass(ClassDefinition<LoadingScene>& c);

    void LoadMenu() { LoadScene(menu); }
    void LoadGame() { LoadScene(gameplay); }
    // Shows the overlay and loads the scene asynchronously; a load started by an earlier call
    // goes on, but only the latest routine keeps watching. When the load ends and no new
    // LoadingScene took over (this one is kept across loads), this one hides its overlay.
    void LoadScene(const std::string& sceneName);

    std::string menu;        // the menu scene
    std::string gameplay;    // the gameplay scene
    Ref<Transform> content;  // the overlay's root (may be absent)
    Ref<Image> fade;         // the full-screen image whose alpha is animated (may be absent)
    Coroutine loadRoutine;
    std::string sceneName;     // not used
    bool ignoreStart = false;  // no overlay when the component is created

protected:
    void Init() override;

private:
    void ShowOverlay();
    Routine HideOverlay();
    Routine LoadRoutine(std::string sceneName);
};
