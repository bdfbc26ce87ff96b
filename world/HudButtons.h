// The smaller HUD pieces: the stop-car gauge that ends the bus takedown (six steps, by taps,
// by holding or both), the rope button's first-use ring, and the speed-wind overlay's fade-in.
// Depends on the hub, the engine's UI and tweens, and the preference store.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class StopCarButton : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<StopCarButton>& c);

    static constexpr int kSteps = 6;

    Ref<Image> process;
    Ref<Image> process1;
    int processIndex = 0;
    // Seconds held towards the next step; kept from one use to the next.
    float tmpCount = 0.0f;
    bool isDown = false;

    void OnPointDown() { isDown = true; }
    void OnPointUp() { isDown = false; }
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFill();
    // Full: hides the gauge and ends the takedown through the hub.
    bool EndWhenFull();
};

class RopeButton : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<RopeButton>& c);

    static constexpr const char* kFirstClickKey = "first_click";

    Ref<GameObject> ring;
    int first = 0;

    void OnClick();

protected:
    void Start() override;
};

class SpeedWind : public ScriptComponent {
public:
    // The material property the fade drives, from kFrom to kTo over kDuration scaled seconds.
    static constexpr const char* kProperty = "OpacityPower";
    static constexpr float kFrom = 3.0f;
    static constexpr float kTo = 1.0f;
    static constexpr float kDuration = 1.0f;

    Ref<Image> wind;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    TweenPtr fade_;
};
