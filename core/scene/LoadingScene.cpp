#include "core/scene/LoadingScene.h"

#include <memory>

#include "core/audio/AudioController.h"
#include "core/tween/TweenManager.h"
#include "core/utils/Master.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

void LoadingScene::DefineClass(ClassDefinition<LoadingScene>& c) {
    c.Method("LoadMenu", &LoadingScene::LoadMenu).Method("LoadGame", &LoadingScene::LoadGame);
}

void LoadingScene::Init() {
    SingletonMono<LoadingScene>::Init();
    if (ignoreStart) return;
    ShowOverlay();
    StartRoutine(HideOverlay());
}

void LoadingScene::ShowOverlay() {
    if (content) content->gameObject()->SetActive(true);
    if (fade) {
        VQ_Library::Common::Master::ChangeAlpha(fade.get(), 0.0f);
        fade->gameObject()->SetActive(true);
    }
}

Routine LoadingScene::HideOverlay() {
    co_await WaitForSeconds(1.0f);
    if (fade) {
        TweenPtr tween = TweenManager::TweenChangeAlphaImage(fade.get(), 1.0f, 0.3f, true);
        co_await tween->WaitForCompletion();
    }
    if (content) content->gameObject()->SetActive(false);
    if (fade) fade->gameObject()->SetActive(false);
}

void LoadingScene::LoadScene(const std::string& name) {
    ShowOverlay();
    if (loadRoutine) StopRoutine(loadRoutine);
    loadRoutine = StartRoutine(LoadRoutine(name));
}

Routine LoadingScene::LoadRoutine(std::string name) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(name);
    if (op) {
        op->allowSceneActivation(true);
        while (!op->isDone()) co_await NextFrame{};
        if (name != menu) {
            if (auto* sounds = VQ_Library::Audio::AudioController::Instance())
                sounds->StopBGMMenu();
        }
        // The switch happens at the end of this frame; a LoadingScene of the old scene ends
        // here with its object.
        co_await NextFrame{};
    }
    // Still alive after the load (kept across loads) or the load could not start: hide the
    // overlay unless a new LoadingScene has taken over.
    if (ins().get() == this) co_await HideOverlay();
}
