/*
 * Keeps each toggle's state and the group's exclusivity in step. A toggle joins its group's list
 * when enabled or assigned and leaves it when disabled or destroyed, so the group judges only
 * registered toggles. Set is the path for clicks and code; when a toggle turns on, it asks the
 * group to switch the others off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::group(ToggleGroup* value) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = value;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (value && isActiveAndEnabled()) {
        value->RegisterToggle(this);
        if (isOn_) value->NotifyToggleOn(this);
    }
}

Graphic* Toggle::graphic() const {
    return graphic_.get();
}
void Toggle::graphic(Graphic* value) {
    graphic_ = value;
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    // The state is already changed here, so AnyTogglesOn sees the new one. Switching off the only
    // lit toggle finds none on, and unless allowSwitchOff is set, isOn_ returns to true.
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // A group that allows no empty state keeps this toggle on when it was the last one.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    isOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t.alive() && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (t.alive() && t->isOn()) out.push_back(t.get());
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Without this, Set would turn the last toggle back on.
    allowSwitchOff_ = true;
    for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
    allowSwitchOff_ = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy because a listener may enable, disable or regroup toggles, which
    // changes toggles_ during the loop.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const auto& t : toggles) {
        if (!t.alive() || t.get() == toggle || !t->isOn_) continue;
        // Written directly rather than through Set, whose group rules would otherwise run again
        // for each toggle switched off.
        t->isOn_ = false;
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Entries whose toggle has died are dropped here, and the search below keeps a toggle from
    // being listed twice.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t.alive(); });
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_,
                  [toggle](const Ref<Toggle>& t) { return !t.alive() || t.get() == toggle; });
}
