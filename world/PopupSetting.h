// PopupSetting: the settings and pause popup. Open, it holds the game at time scale 0.05 and
// gives back the scale it found when it closes; its first start applies the stored sound,
// music, graphic level and vibration and closes it. Back to the menu shows the interstitial
// "menu" once the tutorial is done. Depends on the engine (audio, camera, UI), the scene
// loader, the game-side ad calls and packages/slowmo.
#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

class PopupSetting : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<PopupSetting>& c);

    static constexpr float kPauseScale = 0.05f;
    // The music plays at most this loud, whatever the slider says.
    static constexpr float kMusicCap = 0.5f;
    // The main camera's far clip per graphic level (Low, Medium, High).
    static constexpr std::array<float, 3> kFarClip{100.0f, 150.0f, 300.0f};

    Ref<GameObject> vibrateOn;
    Ref<GameObject> vibrateOff;
    Ref<Slider> musicSld;
    Ref<Slider> soundSld;
    bool vibrate = true;
    float music = 0.5f;
    float sound = 0.5f;
    float savedTimeScale = 1.0f;
    Ref<AudioSource> musicSouce;
    Ref<GameObject> items;
    std::array<Ref<Toggle>, 3> graphicLevels;
    int graphicLevel = 0;

    void OnSoundChangeValue(float v);
    void OnMusicChangeValue(float v);
    void OnValueChangeLow(bool on);
    void OnValueChangeMedium(bool on);
    void OnValueChangeHigh(bool on);
    void OnVibrationChange(bool on);
    void OnMenuClick();
    void OnResumeClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SelectLevel(int level, bool on);
    void ApplyGraphic();
    void ShowVibrate();
    void Close();
};
