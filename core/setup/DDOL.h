// DDOL: the persistent root object "DDOL", created on first use and kept across scene loads;
// parent of the library's long-lived objects and host of routines started by static code. It
// raises events on the first foreground report, on going to the background, on every return,
// on quit and every frame. Depends on the engine runtime.
#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/ScriptComponent.h"

enum class AppState {
    OpenApp = 0,    // the app has not yet been to the background
    PauseApp = 1,   // in the background
    ResumeApp = 2,  // returned at least once
};

class DDOL final : public ScriptComponent {
public:
    // Makes sure the root exists, then returns it.
    static DDOL* Instance();
    // Creates the object "DDOL" with a DDOL when no live one is stored.
    static void Setup();
    // Does nothing; calling it through Instance() only makes sure the root exists.
    void Preload() {}

    // True when the app goes to the background, false when it returns.
    Event<bool> OnAppPauseChange;
    // A return before any trip to the background (the start-up report).
    Event<> OnBackToTheGame;
    Event<> OnAppPause;
    Event<> OnAppResume;
    Event<> OnAppQuit;
    Event<> OnUpdateE;

    AppState state = AppState::OpenApp;

protected:
    // Stores the first DDOL and keeps it across loads; a later one is left alone.
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
};
