/*
 * Keeps one shared component alive across scenes and runs the store review on it. Awake settles
 * which instance is shared, SharedController finds or creates it on demand, and ShowRaterPopup
 * starts the request-then-launch routine there. The button handlers are separate from that path
 * and only pass the press on to the static callbacks.
 */
#include "services/review/AppraterScript.h"

#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

using namespace platform::review;

std::function<void()> AppraterScript::ReviewNowAction;
std::function<void()> AppraterScript::ReviewLaterAction;
std::function<void()> AppraterScript::NeverRemindAction;

Ref<AppraterScript>& AppraterScript::sharedInstance() {
    static Ref<AppraterScript> stored;
    return stored;
}

void AppraterScript::Awake() {
    if (!sharedInstance()) {
        sharedInstance() = this;
        Object::KeepAcrossScenes(gameObject());
    } else if (sharedInstance().get() != this) {
        // A later copy, such as one from a reloaded scene, removes its whole game object and
        // leaves the first in place.
        Object::Destroy(gameObject());
    }
}

void AppraterScript::Start() {
    reviewManager_ = std::make_unique<ReviewManager>();
}

void AppraterScript::OnDestroy() {
    // The check matters because a duplicate destroyed by Awake also comes through here and must
    // not clear the surviving instance.
    if (sharedInstance().get() == this) sharedInstance() = Ref<AppraterScript>();
}

AppraterScript* AppraterScript::SharedController() {
    if (sharedInstance()) return sharedInstance().get();
    if (AppraterScript* found = Object::FindObjectOfType<AppraterScript>()) {
        found->gameObject()->name("AppraterScript");
        sharedInstance() = found;
        return found;
    }
    // The new component registers itself in Awake, so the shared reference is read back afterwards
    // instead of using the pointer from AddComponent.
    GameObject::Create("AppraterScript")->AddComponent<AppraterScript>();
    return sharedInstance().get();
}

void AppraterScript::ShowRaterPopup() {
    AppraterScript* shared = SharedController();
    if (shared) shared->StartRoutine(shared->RequestThenLaunch());
}

Routine AppraterScript::RequestThenLaunch() {
    // SharedController may have created the component just now, in which case Start has not yet
    // made the manager.
    if (!reviewManager_) reviewManager_ = std::make_unique<ReviewManager>();
    platform::Task<ReviewInfo> request = reviewManager_->RequestReviewFlow();
    while (!request.IsCompleted()) co_await NextFrame{};
    if (request.IsCompletedSuccessfully()) {
        reviewInfo_ = request.Result();
        platform::Task<> launch = reviewManager_->LaunchReviewFlow(*reviewInfo_);
        while (!launch.IsCompleted()) co_await NextFrame{};
    }
    reviewInfo_.reset();
}

// The enum counts from zero, so Three (2) gives 3 and Ten (9) gives 10. A stored number outside
// the enum, such as 12, gives 0.
int AppraterScript::Count(AppRaterModel::Number n) {
    const int value = static_cast<int>(n);
    return value >= 0 && value <= 9 ? value + 1 : 0;
}

int AppraterScript::GetDays() const {
    return Count(model.numberOfDays);
}

int AppraterScript::GetGamePlays() const {
    return Count(model.numberOfGamePlays);
}

void AppraterScript::ReviewNowPressed(const std::string&) {
    Debug::Log("review now");
    // Calling an empty std::function throws, so a press without a callback is only logged. The
    // other two handlers follow the same rule.
    if (ReviewNowAction) ReviewNowAction();
}

void AppraterScript::ReviewLaterPressed(const std::string&) {
    Debug::Log("review later");
    if (ReviewLaterAction) ReviewLaterAction();
}

void AppraterScript::NeverRemindPressed(const std::string&) {
    Debug::Log("never remind");
    if (NeverRemindAction) NeverRemindAction();
}

namespace {
void ResetStatics() {
    AppraterScript::ReviewNowAction = nullptr;
    AppraterScript::ReviewLaterAction = nullptr;
    AppraterScript::NeverRemindAction = nullptr;
}

const ProcessReset::Entry kProcessReset{"AppraterScript", ResetStatics};
}  // namespace
