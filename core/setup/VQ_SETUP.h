// VQ_SETUP: the ad library's set-up component (one per app, in the first scene) with the build's
// switches isDebug, isHack and useAdmobTestID, and the one-shot reason OpenAdAction for skipping
// the next app-open ad on return. DebugToggle removes test-only objects when isHack is off.
// Depends on the engine runtime.
#pragma once

#include <functional>

#include "engine/runtime/ScriptComponent.h"

// Why the app is about to leave the foreground by its own doing.
enum class EOAAction { NONE, RATE, ATT, NOTIFICATION };

// The value's name as it appears in status texts ("RATE").
const char* EOAActionName(EOAAction action);

class VQ_SETUP final : public ScriptComponent {
public:
    // The set-up component created last (none before the first one).
    static VQ_SETUP* Ins();
    static void Ins(VQ_SETUP* value);

    // One-shot note read (and reset) by the app-open caller on the next return.
    static EOAAction OpenAdAction;

    // Starts the in-game debug console; set by the package that provides it. When none is set,
    // isDebug starts nothing.
    static std::function<void()> startDebugConsole;

    // Editor-set switches.
    bool isDebug = false;         // engine log, debug console, attribution override
    bool isHack = false;          // keep test widgets (DebugToggle objects)
    bool useAdmobTestID = false;  // test ad units and test device

    bool IsDebug() const { return isDebug; }
    bool IsHack() const { return isHack; }
    bool UseAdmobTestID() const { return useAdmobTestID; }

protected:
    // Keeps its object across loads, becomes Ins (no duplicate check) and, with isDebug, starts
    // the debug console.
    void Awake() override;
};

class DebugToggle final : public ScriptComponent {
protected:
    // Destroys its object unless the set-up component keeps test widgets. Without a set-up
    // component yet it counts as isHack off (logged once per run).
    void Awake() override;
};
