// Toggle: an on/off switch flipped by a click; onValueChanged reports each change. In a
// ToggleGroup at most one toggle is on (exactly one unless the group allows none). Depends
// on Selectable and BoundEvent.
#pragma once

#include <vector>

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

class ToggleGroup;

class Toggle final : public Selectable, public PointerClickHandler {
public:
    using ToggleEvent = BoundEvent<bool>;

    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and raises onValueChanged when it changed.
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    void group(ToggleGroup* value);
    // The checkmark shown while on.
    Graphic* graphic() const;
    void graphic(Graphic* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

class ToggleGroup final : public ScriptComponent {
public:
    // Whether every toggle of the group may be off.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void allowSwitchOff(bool value) { allowSwitchOff_ = value; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the group's other toggles off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};
