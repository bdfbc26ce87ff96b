/*
 * Keeps one root object alive across scene loads, created by Setup or adopted from a scene by
 * Awake through the same stored Ref, and passes the engine's callbacks on as events.
 */
#include "core/setup/DDOL.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace {

Ref<DDOL>& StoredDdol() {
    static Ref<DDOL> instance;
    return instance;
}

}  // namespace

DDOL* DDOL::Instance() {
    Setup();
    return StoredDdol().get();
}

void DDOL::Setup() {
    if (StoredDdol()) return;
    GameObject* object = GameObject::Create("DDOL");
    DDOL* root = object->AddComponent<DDOL>();
    StoredDdol() = root;
    Object::KeepAcrossScenes(object);
}

void DDOL::Awake() {
    if (StoredDdol()) return;
    StoredDdol() = this;
    Object::KeepAcrossScenes(gameObject());
}

void DDOL::Update() {
    OnUpdateE.Invoke();
}

void DDOL::OnApplicationQuit() {
    OnAppQuit.Invoke();
}

void DDOL::OnApplicationPause(bool pauseStatus) {
    Event<>* chosen = nullptr;
    if (pauseStatus) {
        chosen = &OnAppPause;
        state = AppState::PauseApp;
    } else if (state == AppState::OpenApp) {
        // The state stays OpenApp here, so OnBackToTheGame is raised for further foreground
        // reports until the first pause.
        chosen = &OnBackToTheGame;
    } else {
        state = AppState::ResumeApp;
        chosen = &OnAppResume;
    }
    chosen->Invoke();
    OnAppPauseChange.Invoke(pauseStatus);
}
