// Behaviour: a component that can be enabled and disabled. Disabling stops its frame callbacks
// (and sends OnDisable); routines and named calls it hosts go on. Depends on Component.
#pragma once

#include "engine/runtime/Component.h"

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool EnabledFlag() const override { return enabled_; }

protected:
    Behaviour() = default;

private:
    bool enabled_ = true;
};
