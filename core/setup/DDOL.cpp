#include "core/setup/DDOL.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace {

Ref<DDOL>& Stored() {
    static Ref<DDOL> instance;
    return instance;
}

}  // namespace

DDOL* DDOL::Instance() {
    Setup();
    return Stored().get();
}

void DDOL::Setup() {
    if (Stored()) return;
    GameObject* object = GameObject::Create("DDOL");
    DDOL* root = object->AddComponent<DDOL>();
    Stored() = root;
    Object::KeepAcrossScenes(object);
}

void DDOL::Awake() {
    if (Stored()) return;
    Stored() = this;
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
        chosen = &OnBackToTheGame;
    } else {
        state = AppState::ResumeApp;
        chosen = &OnAppResume;
    }
    chosen->Invoke();
    OnAppPauseChange.Invoke(pauseStatus);
}
