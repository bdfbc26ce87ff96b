/*
 * Runs the banner from a mission's opening to its result panel. InitMission sets the text and
 * counters and may start the CountDown routine, which ticks once a second and calls TimeUp at
 * zero. hasCountDown is the shared switch: clearing it makes the countdown quit at its next check.
 * Both endings wait on this object and then hand over to a panel held by the hub.
 */
#include "world/MissionPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/MissionComplete.h"

void MissionPanel::DefineClass(ClassDefinition<MissionPanel>& c) {
    c.Method("UpdateProcess", &MissionPanel::UpdateProcess)
        .Method("DoneMissionWithoutReward", &MissionPanel::DoneMissionWithoutReward)
        .Method("TimeUp", &MissionPanel::TimeUp)
        .Method("Pause", &MissionPanel::Pause)
        .Method("Resume", &MissionPanel::Resume);
}

std::string MissionPanel::FormatTime(float seconds) {
    // The fraction is dropped, so 125.9 gives "02:05". Minutes do not roll over into hours: 6000
    // gives "100:00".
    const int s = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void MissionPanel::PlayClip(const char* clip) {
    if (anim) anim->Play(clip);
}

void MissionPanel::InitMission(const std::string& text, float seconds, bool hasProcess,
                               int amount) {
    // Comes first because the countdown routine below needs an active object.
    gameObject()->SetActive(true);
    _textMission = text;
    if (hasProcess) {
        processAmount = amount;
        currentProcess = 0;
        if (textMission) textMission->text(fmt::format("{} (0/{})", text, amount));
    } else if (textMission) {
        textMission->text(text);
    }
    PlayClip(kOpenClip);
    if (seconds > 0.0f) {
        // Without this a restarted mission would have two routines, each taking a second off the
        // same timeCount.
        StopRoutine(countDown_);
        // Must be set before the routine starts, as CountDown returns at once when it is false.
        hasCountDown = true;
        timeCount = seconds;
        countDown_ = StartRoutine(CountDown());
    }
}

void MissionPanel::UpdateProcess() {
    ++currentProcess;
    if (textMission) {
        // Built from the stored plain text, since the label itself already contains the previous
        // count.
        textMission->text(fmt::format("{} ({}/{})", _textMission, currentProcess, processAmount));
    }
}

Routine MissionPanel::CountDown() {
    if (!hasCountDown) co_return;
    while (true) {
        // Starting from 2, the label shows "00:01" and then "00:00", and the time-up follows
        // without a further wait. A start of 1.5 also takes two waits, because the count goes to
        // 0.5 and then to 0.
        if (timeCount <= 0.0f) {
            if (textTimeCount) textTimeCount->text("00:00");
            hasCountDown = false;
            TimeUp();
            co_return;
        }
        co_await WaitForSeconds{1.0f};
        // Cleared meanwhile (a takedown's kick, a success): the mission ends another way.
        if (!hasCountDown) co_return;
        // A pause keeps the loop ticking but takes nothing off, so it works in whole ticks: what
        // counts is the flag when the wait ends.
        if (!isPause) {
            timeCount = std::max(timeCount - 1.0f, 0.0f);
            if (textTimeCount) textTimeCount->text(FormatTime(timeCount));
        }
    }
}

void MissionPanel::DoneMission(bool /*showAds*/, std::function<void()> nextStep) {
    // A success ends the countdown: a time-up during the ending's wait would end the
    // succeeded mission a second time.
    hasCountDown = false;
    // The routine takes the callback by value, so it stays alive in the coroutine across the wait
    // after this method has returned.
    StartRoutine(SuccessEnding(std::move(nextStep)));
}

Routine MissionPanel::SuccessEnding(std::function<void()> nextStep) {
    PlayClip(kDoneClip);
    co_await WaitForSeconds{kEndingWait};
    if (nextStep) nextStep();
    // Hiding the banner ends this routine at its next wait: the panel still opens.
    gameObject()->SetActive(false);
    GameManager* hub = GameManager::Instance;
    if (hub && hub->missionComplete) hub->missionComplete->Active(false);
}

void MissionPanel::DoneMissionWithoutReward() {
    PlayClip(kDoneClip);
}

void MissionPanel::TimeUp() {
    // The mission is told to end at once; the failure panel follows after the wait.
    if (GameMisison* missions = GameMisison::instance) missions->ForceEndMission();
    StartRoutine(FailureEnding());
}

Routine MissionPanel::FailureEnding() {
    PlayClip(kDoneClip);
    co_await WaitForSeconds{kEndingWait};
    // No wait follows, so the rest of the routine still runs after the banner is hidden.
    gameObject()->SetActive(false);
    GameManager* hub = GameManager::Instance;
    if (hub && hub->missionFailed) hub->missionFailed->Active(true);
}
