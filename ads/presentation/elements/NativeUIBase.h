// NativeUIBase: the base of the element components that draw one asset of a native ad into
// a panel's widget. Depends on NativeAdHandle and the engine's components.
#pragma once

#include "ads/library/native/NativeAdHandle.h"
#include "engine/runtime/ScriptComponent.h"

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace VQ_Library::NET::Native_custom::Elements {

class NativeUIBase : public ScriptComponent {
public:
    // Draws the element's asset of `n`, or the panel's default when the ad lacks it.
    virtual void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) = 0;
    // Back to the default after the panel's ad was destroyed; nothing unless overridden.
    virtual void SetDefaultWhenDestroy() {}
};

}  // namespace VQ_Library::NET::Native_custom::Elements
