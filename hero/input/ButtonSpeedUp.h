// ButtonSpeedUp: the boost button and its gauge of 15 units. A press with a full gauge starts
// a boost (the SPEED key); the gauge drains 1.2 units a second while the hero sprints, ends
// the flight sprint when it runs empty, and refills 1 unit a second while no boost runs.
// Depends on GameInput, the hero root, the flight ability and the world's hub.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Image;
class vPlayerController;

class ButtonSpeedUp final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<ButtonSpeedUp>& c);

    static constexpr float kDrainPerSecond = 1.2f;

    Ref<Image> process;
    float _process = 1.0f;
    bool isActive = false;
    // The hero; taken from the hub whenever it is missing.
    Ref<vPlayerController> player;
    float maxProcess = 15.0f;
    float tmpCount = 15.0f;

    // Starts a boost only when none runs and the gauge is full.
    void OnSpeedUpDown();
    // Clears SPEED, whether or not the press started a boost.
    void OnSpeedUpUp();

    void Update() override;

private:
    void Fill(float value);
    bool pressStep_ = false;  // the next step is the press frame's
};
