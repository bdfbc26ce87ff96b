#include "core/widgets/ToggleHelper.h"

#include "core/audio/AudioController.h"

namespace WendoLib::Scripts::Common {

namespace {

// Listens to the toggle's changes; returns the listener's id (0 without a toggle).
template <class C>
int Listen(const Ref<Toggle>& toggle, C* owner) {
    if (!toggle) return 0;
    Ref<C> self(owner);
    return toggle->onValueChanged.AddListener([self](bool on) {
        C* target = self.get();
        if (!target) return;
        if (on) {
            target->IsOnItem();
        } else {
            target->IsOffItem();
        }
    });
}

}  // namespace

void ToggleHelper::Awake() {
    listener_ = Listen(toggle, this);
}

void ToggleHelper::OnDestroy() {
    if (toggle && listener_) toggle->onValueChanged.RemoveListener(listener_);
}

namespace ToggleBase {

void ToggleService::DefineClass(ClassDefinition<ToggleService>& c) {
    c.Method("IsOnItem", &ToggleService::IsOnItem).Method("IsOffItem", &ToggleService::IsOffItem);
}

void ToggleService::Awake() {
    listener_ = Listen(toggle, this);
    isInitialized = true;
}

void ToggleService::OnDestroy() {
    if (toggle && listener_) toggle->onValueChanged.RemoveListener(listener_);
}

void ToggleService::IsOnItem() {
    isOn.Invoke();
    if (!isInitialized) return;
    if (auto* sounds = VQ_Library::Audio::AudioController::Instance()) sounds->PlayClickSound();
}

void ToggleService::IsOffItem() {
    isOff.Invoke();
}

}  // namespace ToggleBase
}  // namespace WendoLib::Scripts::Common
