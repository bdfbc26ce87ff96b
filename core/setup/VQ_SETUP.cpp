/*
 * Stores the app's set-up component and its static hooks; DebugToggle reads that component in its
 * own Awake, so VQ_SETUP has to awake first for its isHack switch to count.
 */
#include "core/setup/VQ_SETUP.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace {

Ref<VQ_SETUP>& StoredSetup() {
    static Ref<VQ_SETUP> instance;
    return instance;
}

// The missing-set-up warning is logged once a process.
bool g_reportedMissingSetup = false;

}  // namespace

EOAAction VQ_SETUP::OpenAdAction = EOAAction::NONE;
std::function<void()> VQ_SETUP::startDebugConsole;

const char* EOAActionName(EOAAction action) {
    switch (action) {
        case EOAAction::NONE:
            return "NONE";
        case EOAAction::RATE:
            return "RATE";
        case EOAAction::ATT:
            return "ATT";
        case EOAAction::NOTIFICATION:
            return "NOTIFICATION";
    }
    // Reached for a value outside the enumerators, such as one cast from an integer.
    return "NONE";
}

VQ_SETUP* VQ_SETUP::Ins() {
    return StoredSetup().get();
}

void VQ_SETUP::Ins(VQ_SETUP* value) {
    StoredSetup() = value;
}

void VQ_SETUP::Awake() {
    Object::KeepAcrossScenes(gameObject());
    // The newest component replaces the stored one, so its switches are the ones read from now on.
    Ins(this);
    // The hook is looked at just once, here, so it has to be set before this component awakes.
    if (isDebug && startDebugConsole) startDebugConsole();
}

void DebugToggle::Awake() {
    const VQ_SETUP* setup = VQ_SETUP::Ins();
    if (!setup) {
        if (!g_reportedMissingSetup) {
            g_reportedMissingSetup = true;
            Debug::LogWarning(
                "DebugToggle: no VQ_SETUP exists yet; test widgets are removed as without isHack");
        }
    }
    if (!setup || !setup->isHack) Object::Destroy(gameObject());
}

namespace {
void ResetStatics() {
    VQ_SETUP::OpenAdAction = EOAAction::NONE;
    VQ_SETUP::startDebugConsole = nullptr;
    g_reportedMissingSetup = false;
}

const ProcessReset::Entry kProcessReset{"VQ_SETUP", ResetStatics};
}  // namespace
