// The debug panel's switches that turn interstitials (ToggleFA) and rewarded videos (ToggleRW)
// off: a toggle that is on lets the format run. With rewarded off, rewarded shows pay at once
// without an ad, so both exist only in debug builds. Depends on AdsManager and the engine UI.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Toggle;

namespace VQ_Library::DEBUG {

// Listens to its toggle from creation to destruction and writes one facade switch.
class FormatToggle : public ScriptComponent {
public:
    Ref<Toggle> t;

protected:
    explicit FormatToggle(bool* ignoreSwitch, const char* name)
        : ignoreSwitch_(ignoreSwitch), name_(name) {}
    void Awake() override;
    void OnDestroy() override;

private:
    bool* ignoreSwitch_;
    const char* name_;
    Ref<Toggle> listened_;
    int listener_ = 0;
};

class ToggleFA final : public FormatToggle {
public:
    ToggleFA();
};

class ToggleRW final : public FormatToggle {
public:
    ToggleRW();
};

}  // namespace VQ_Library::DEBUG
