/*
 * Binds a panel toggle to one static ignore flag of the ads facade, inverted, so switching the
 * toggle on clears the flag.
 */
#include "devtools/FormatToggles.h"

#include "ads/library/AdsManager.h"
#include "devtools/DebugBuild.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Toggle.h"

namespace VQ_Library::DEBUG {

using VQ_Library::NET::AdsManager;

void FormatToggle::Awake() {
    if (RemoveOutsideDebugBuild(name_)) {
        Destroy(gameObject());
        return;
    }
    if (!t) return;
    // Remembered separately from the public t, so OnDestroy removes the listener from the toggle
    // that holds it.
    listened_ = t;
    listener_ = t->onValueChanged.AddListener([sw = ignoreSwitch_](bool on) { *sw = !on; });
}

void FormatToggle::OnDestroy() {
    if (listened_) listened_->onValueChanged.RemoveListener(listener_);
    listened_ = nullptr;
}

ToggleFA::ToggleFA() : FormatToggle(&AdsManager::ignoreInterstitial, "ToggleFA") {}

ToggleRW::ToggleRW() : FormatToggle(&AdsManager::ignoreReward, "ToggleRW") {}

}  // namespace VQ_Library::DEBUG
