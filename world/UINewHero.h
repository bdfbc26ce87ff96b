// UINewHero: the hero switch and unlock popup. "spider", and an unlocked hero, switch at once
// with the "changehero" interstitial; a locked hero opens the popup, which freezes the game
// (time scale 0) while its progress counts up on real time and offers a trial switch through
// a rewarded video that stores nothing. Depends on the hub, the ads presentation, the slow
// motion utility, the tween facade and the engine (animator, video, UI).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/VideoClip.h"
#include "engine/fx/VideoPlayer.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UINewHero : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<UINewHero>& c);

    static constexpr const char* kInterPlacement = "changehero";
    static constexpr const char* kStartState = "start";
    // Real seconds before the count-up, and its length.
    static constexpr float kCountDelay = 1.0f;
    static constexpr float kCountTime = 2.0f;

    // Demos: 0 fly, 1 boost, 2 rocket, 3 laser.
    std::vector<Ref<VideoClip>> listVideos;
    Ref<VideoPlayer> videoPlayer;
    Ref<Animator> anim;
    Ref<Image> heroProcess;
    Ref<Text> textProcess;
    std::string _heroName;
    int currentProcess = 0;
    int targetProcess = 0;

    // The switch request for a hero.
    void Init(const std::string& heroName);
    // The buttons: a trial through a rewarded video, and close.
    void OnTry();
    void OnClose();
    // The demo toggles: each plays its clip when switched on.
    void OnFlyClick(bool on) { PlayDemo(0, on); }
    void OnBoostClick(bool on) { PlayDemo(1, on); }
    void OnRoketClick(bool on) { PlayDemo(2, on); }
    void OnLaserClick(bool on) { PlayDemo(3, on); }
    // The trial's reward.
    void OnWatchAdsDone();

private:
    Routine Popup();
    void ShowProcess(float value);
    void PlayDemo(int clip, bool on);
    // Hides the popup and lets the game run again (time scale and physics step).
    void Close();
};
