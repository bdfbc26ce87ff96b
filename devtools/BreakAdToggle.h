// The debug panel's switch of the break interstitial's countdown: pauses or resumes it and
// shows its state with the timer, refreshed every half second while it runs.
// Depends on BreakAdsInterstitial and the engine UI.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Text;

namespace VQ_Library::DEBUG {

class BreakAdToggle final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<BreakAdToggle>& c);

    Ref<Text> text;
    bool isPause = false;

    // The button: flips the countdown's pause.
    void Callback_OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();
    Routine Refresh();

    Coroutine refresh_;
};

}  // namespace VQ_Library::DEBUG
