/*
 * Applies and stores the player's settings while holding the game nearly still. OnEnable saves the
 * time scale before slowing it, and closing puts it back. Start loads the stored values into
 * audio, camera and controls and then closes the popup, so the object has to begin active for them
 * to take effect. Later changes come through the control handlers, which write the preference and
 * apply the value together.
 */
#include "world/PopupSetting.h"

#include <algorithm>

#include "ads/presentation/CallAdsManager.h"
#include "core/scene/LoadingScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/system/Preferences.h"
#include "packages/slowmo/SlowMotion.h"
#include "world/GameMisison.h"

void PopupSetting::DefineClass(ClassDefinition<PopupSetting>& c) {
    c.Method("OnSoundChangeValue", &PopupSetting::OnSoundChangeValue)
        .Method("OnMusicChangeValue", &PopupSetting::OnMusicChangeValue)
        .Method("OnValueChangeLow", &PopupSetting::OnValueChangeLow)
        .Method("OnValueChangeMedium", &PopupSetting::OnValueChangeMedium)
        .Method("OnValueChangeHigh", &PopupSetting::OnValueChangeHigh)
        .Method("OnVibrationChange", &PopupSetting::OnVibrationChange)
        .Method("OnMenuClick", &PopupSetting::OnMenuClick)
        .Method("OnResumeClick", &PopupSetting::OnResumeClick);
}

void PopupSetting::OnEnable() {
    // Must be read before the next line, or closing would restore the pause scale itself.
    savedTimeScale = Time::timeScale();
    SlowMotion::SetTimeScale(kPauseScale);
}

void PopupSetting::OnDisable() {
    SlowMotion::SetTimeScale(savedTimeScale);
}

void PopupSetting::Start() {
    music = Preferences::GetFloat("music", 0.5f);
    sound = Preferences::GetFloat("sound", 0.5f);
    // A stored 0.8 plays at 0.5, while the slider and the preference keep 0.8.
    if (musicSouce) musicSouce->volume(std::min(music, kMusicCap));
    AudioListener::volume(sound);
    vibrate = Preferences::GetInt("vibrate", 1) == 1;
    ShowVibrate();
    // Setting the sliders silently keeps loading from running the change handlers, which would
    // write the preferences again.
    if (musicSld) musicSld->SetValueWithoutNotify(music);
    if (soundSld) soundSld->SetValueWithoutNotify(sound);
    // A stored level outside the table reads as the nearest one.
    graphicLevel = std::clamp(Preferences::GetInt("graphic", 0), 0, 2);
    if (Toggle* toggle = graphicLevels[graphicLevel]) toggle->isOn(true);
    // Called directly so that the level takes effect even when its toggle is not assigned.
    ApplyGraphic();
    OnResumeClick();
}

void PopupSetting::OnSoundChangeValue(float v) {
    sound = v;
    Preferences::SetFloat("sound", v);
    AudioListener::volume(v);
}

void PopupSetting::OnMusicChangeValue(float v) {
    music = v;
    Preferences::SetFloat("music", v);
    if (musicSouce) musicSouce->volume(std::min(v, kMusicCap));
}

void PopupSetting::OnValueChangeLow(bool on) {
    SelectLevel(0, on);
}
void PopupSetting::OnValueChangeMedium(bool on) {
    SelectLevel(1, on);
}
void PopupSetting::OnValueChangeHigh(bool on) {
    SelectLevel(2, on);
}

void PopupSetting::SelectLevel(int level, bool on) {
    // A toggle also reports being switched off; acting on that would select the level just left.
    if (!on) return;
    graphicLevel = level;
    Preferences::SetInt("graphic", level);
    ApplyGraphic();
}

void PopupSetting::ApplyGraphic() {
    // graphicLevel indexes both three-entry arrays, so it must stay within 0 to 2. Level 0 sees
    // 100 units far and hides the items; level 1 sees 150 and shows them.
    if (Camera* camera = Camera::main()) camera->farClipPlane(kFarClip[graphicLevel]);
    if (items) items->SetActive(graphicLevel > 0);
}

void PopupSetting::OnVibrationChange(bool on) {
    vibrate = on;
    ShowVibrate();
    Preferences::SetInt("vibrate", on ? 1 : 0);
}

void PopupSetting::ShowVibrate() {
    if (vibrateOn) vibrateOn->SetActive(vibrate);
    if (vibrateOff) vibrateOff->SetActive(!vibrate);
}

void PopupSetting::Close() {
    gameObject()->SetActive(false);
    // Hiding an open popup already restores the scale through OnDisable; this repeats the same
    // value and also covers a popup that was inactive.
    SlowMotion::SetTimeScale(savedTimeScale);
}

void PopupSetting::OnResumeClick() {
    Close();
}

void PopupSetting::OnMenuClick() {
    // Has to precede the reset to 1 below, because closing brings back the saved scale, which may
    // itself be a slowed one.
    Close();
    if (Preferences::GetInt(GameMisison::kFirstTutKey, 0) == 1)
        PirelLib::Scripts::Ads::CallAdsManager::ShowInter("menu");
    // The menu must not inherit a slowed or paused game.
    SlowMotion::SetTimeScale(1.0f);
    LoadingScene::instance()->LoadMenu();
}
