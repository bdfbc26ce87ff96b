/*
 * Decides whether a hero request switches at once or opens the popup, and runs that popup. Init
 * compares the hero's progress with kFull; below it, the game is frozen and Popup counts the
 * display from currentProcess up to targetProcess. Since the time scale is then 0, both the delay
 * and the count must run on real time. The close button and the reward both leave through Close,
 * which lets time run again.
 */
#include "world/UINewHero.h"

#include <fmt/format.h>

#include "ads/presentation/CallAdsManager.h"
#include "core/tween/TweenManager.h"
#include "packages/slowmo/SlowMotion.h"
#include "world/ButtonUnlockHero.h"
#include "world/GameManager.h"

using PirelLib::Scripts::Ads::CallAdsManager;

namespace {

void SwitchWithInter(const std::string& name) {
    // The hero changes before the ad is requested, so the switch does not depend on how the ad
    // ends.
    if (GameManager* hub = GameManager::Instance) hub->ChangeHero(name);
    CallAdsManager::ShowInter(UINewHero::kInterPlacement);
}

}  // namespace

void UINewHero::DefineClass(ClassDefinition<UINewHero>& c) {
    c.Method("Init", &UINewHero::Init)
        .Method("OnTry", &UINewHero::OnTry)
        .Method("OnClose", &UINewHero::OnClose)
        .Method("OnFlyClick", &UINewHero::OnFlyClick)
        .Method("OnBoostClick", &UINewHero::OnBoostClick)
        .Method("OnRoketClick", &UINewHero::OnRoketClick)
        .Method("OnLaserClick", &UINewHero::OnLaserClick)
        .Method("OnWatchAdsDone", &UINewHero::OnWatchAdsDone);
}

void UINewHero::Init(const std::string& name) {
    // Needs no progress check, and leaves _heroName and targetProcess from an earlier request
    // untouched.
    if (name == "spider") {
        gameObject()->SetActive(false);
        SwitchWithInter("spider");
        return;
    }
    _heroName = name;
    targetProcess = GameManager::GetHeroProcess(name);
    if (targetProcess < ButtonUnlockHero::kFull) {
        gameObject()->SetActive(true);
        SlowMotion::SetTimeScale(0.0f);
        StartRoutine(Popup());
    } else {
        gameObject()->SetActive(false);
        SwitchWithInter("iron");
    }
}

void UINewHero::ShowProcess(float value) {
    if (heroProcess) heroProcess->fillAmount(value / ButtonUnlockHero::kFull);
    // The cast drops the fraction, so 42.9 reads as 42%.
    if (textProcess) textProcess->text(fmt::format("{}%", static_cast<int>(value)));
}

Routine UINewHero::Popup() {
    if (anim) {
        anim->gameObject()->SetActive(true);
        anim->Play(kStartState, 0, 0.0f);
    }
    ShowProcess(static_cast<float>(currentProcess));
    co_await WaitForRealSeconds{kCountDelay};
    Ref<UINewHero> self(this);
    // SetUpdate(true) takes the tween off scaled time, where it would stand still. The callbacks
    // test self because the tween can outlast this component.
    TweenManager::TweenFloatTime(static_cast<float>(currentProcess),
                                 static_cast<float>(targetProcess), kCountTime,
                                 [self](float v) {
                                     if (self) self->ShowProcess(v);
                                 })
        ->SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            // The finished count becomes the next starting point: after a run from 20 to 50, the
            // next popup starts at 50.
            self->currentProcess = self->targetProcess;
            self->ShowProcess(static_cast<float>(self->targetProcess));
        });
}

void UINewHero::OnTry() {
    Ref<UINewHero> self(this);
    CallAdsManager::ShowRewardVideo("", [self] {
        if (self) self->OnWatchAdsDone();
    });
}

void UINewHero::OnWatchAdsDone() {
    if (GameManager* hub = GameManager::Instance) hub->ChangeHero(_heroName);
    Close();
}

void UINewHero::OnClose() {
    Close();
}

void UINewHero::Close() {
    gameObject()->SetActive(false);
    // Sets 1 outright; the scale from before the popup is not remembered.
    SlowMotion::SetTimeScale(1.0f);
}

void UINewHero::PlayDemo(int clip, bool on) {
    // Switching a toggle off does not stop the clip. An index without a clip is ignored: with two
    // clips, 2 and 3 do nothing.
    if (!on || !videoPlayer || clip >= static_cast<int>(listVideos.size())) return;
    videoPlayer->clip(listVideos[clip]);
    videoPlayer->Play();
}
