// Components that follow a toggle's state: ToggleHelper (abstract: on -> IsOnItem, off ->
// IsOffItem) and ToggleService (raises isOn or isOff; a switch on plays the click sound).
// Depends on engine/ui (Toggle, BoundEvent) and AudioController.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Toggle.h"

namespace WendoLib::Scripts::Common {

class ToggleHelper : public ScriptComponent {
public:
    ::Toggle* Toggle() const { return toggle.get(); }

    virtual void IsOnItem() = 0;
    virtual void IsOffItem() = 0;

    Ref<::Toggle> toggle;
    Ref<GameObject> graphicObject;

protected:
    // Starts listening to the toggle's changes.
    void Awake() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};

namespace ToggleBase {

class ToggleService : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<ToggleService>& c);

    ::Toggle* Toggle() const { return toggle.get(); }
    // Raises isOn, then (once initialised) plays the click sound when it is set.
    void IsOnItem();
    // Raises isOff; no sound.
    void IsOffItem();

    Ref<::Toggle> toggle;
    BoundEvent<> isOn;
    BoundEvent<> isOff;
    bool isInitialized = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};

}  // namespace ToggleBase
}  // namespace WendoLib::Scripts::Common
