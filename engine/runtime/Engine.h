// Engine: boots and shuts down the runtime and steps one frame at a time (see engine/README.md
// for the exact order of a frame). Service pumps, main-thread posting, application pause and
// engine modules hook in here. Depends on EngineModule; the state lives in the world.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/EngineModule.h"

struct EngineOptions {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Preference store file; empty keeps preferences in memory only.
    std::string preferencesPath;
    // Report one return from the background (OnApplicationPause(false)) in the first frame.
    bool startupReturn = true;
};

class Engine {
public:
    // A fresh engine: no objects, scenes, registrations or modules (tests boot one per test).
    // Booting a booted engine shuts it down first.
    static void Boot(const EngineOptions& options = {});
    // Destroys every object, calls the modules' OnShutdown and clears all registrations.
    static void Shutdown();
    static bool IsBooted();
    // One frame of dt seconds of real time (or one background step while paused).
    static void Step(float dt);
    // A function run on every Step, also while the app is in the background, right after time
    // has advanced and before any frame work. Returns an id.
    static int AddServicePump(std::function<void()> pump);
    static void RemoveServicePump(int id);
    // Thread-safe. Runs fn on the main thread at the start of the next frame that runs (after
    // the service pumps; never while in the background).
    static void PostToMainThread(std::function<void()> fn);
    // The app goes to the background (true) or returns (false). Queued; takes effect at the
    // start of the next Step. Thread-safe.
    static void SetApplicationPaused(bool paused);
    static bool IsApplicationPaused();
    // Asks the app to quit: at the end of this frame (at once outside a frame) components get
    // OnApplicationQuit and modules OnApplicationQuit; later Steps do nothing.
    static void Quit();
    static bool IsQuitting();
    // Modules are not owned; a module stays registered until Shutdown or UnregisterModule.
    static void RegisterModule(EngineModule* module);
    static void UnregisterModule(EngineModule* module);
    // True between the start and the end of a frame.
    static bool InFrame();
    static const EngineOptions& Options();
};
