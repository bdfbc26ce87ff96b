// MissionPanel: the mission banner every mission shares. It shows the mission text, an
// optional progress count and an optional mm:ss countdown on scaled time, and ends a mission
// with success (done animation, 2 s, the success panel) or at time-up (the dispatcher ends the
// mission, 2 s, the failure panel). Depends on the engine (legacy animation, labels) and the
// hub's result panels.
#pragma once

#include <functional>
#include <string>

#include "engine/fx/Animation.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Text.h"

class MissionPanel : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<MissionPanel>& c);

    static constexpr const char* kOpenClip = "OpenMission";
    static constexpr const char* kDoneClip = "DoneMission";
    // Scaled seconds between an ending's animation and its result panel.
    static constexpr float kEndingWait = 2.0f;

    Ref<Animation> anim;
    Ref<Text> textMission;
    int processAmount = 0;
    int currentProcess = 0;
    Ref<Text> textTimeCount;
    float timeCount = 999.0f;
    std::string _textMission;
    bool hasCountDown = false;
    bool isPause = false;

    // Opens the banner with the text, the progress "(0/amount)" when hasProcess, and a
    // countdown of `seconds` when above 0 (replacing one that runs).
    void InitMission(const std::string& text, float seconds, bool hasProcess, int amount);
    // One more step of progress in the label.
    void UpdateProcess();
    // Success ending; nextStep (when given) runs after the wait, before the banner hides.
    // showAds is not used.
    void DoneMission(bool showAds, std::function<void()> nextStep = {});
    // Plays the done animation only (a stage of a longer mission).
    void DoneMissionWithoutReward();
    // Time-up ending.
    void TimeUp();
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }

    // The countdown label for `seconds` left: whole minutes and seconds, two digits at least.
    static std::string FormatTime(float seconds);

private:
    Routine CountDown();
    Routine SuccessEnding(std::function<void()> nextStep);
    Routine FailureEnding();
    void PlayClip(const char* clip);

    Coroutine countDown_;
};
