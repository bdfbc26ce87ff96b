/*
 * Connects game components to the world, which runs their routines and named calls and dispatches
 * their frame callbacks. The base callbacks report themselves when called, and that is how the
 * engine learns that a class didn't override them. The other methods check their input and pass
 * the component on as the owner.
 */
#include "engine/runtime/ScriptComponent.h"

#include "engine/runtime/detail/World.h"

using engine::detail::World;

ScriptComponent::~ScriptComponent() = default;

// The empty versions tell the dispatcher that the class has no such callback, so it drops
// the component from that phase for good.
void ScriptComponent::Update() {
    World::MarkEmpty(*this, engine::detail::kUpdateBit);
}
void ScriptComponent::FixedUpdate() {
    World::MarkEmpty(*this, engine::detail::kFixedBit);
}
void ScriptComponent::LateUpdate() {
    World::MarkEmpty(*this, engine::detail::kLateBit);
}

void ScriptComponent::OnAnimatorMove() {
    // An override that also calls this version raises the count and so looks like no override at
    // all.
    ++engine::detail::AnimatorMoveProbe::defaultCalls;
}

Coroutine ScriptComponent::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void ScriptComponent::StopRoutine(const Coroutine& routine) {
    // Handles that are empty or belong to another component are ignored, with the empty test first
    // because the host is read through the handle.
    if (!routine || routine.routine()->host != this) return;
    World::Get().Stop(routine.routine());
}

void ScriptComponent::StopAllRoutines() {
    World::Get().StopRoutinesOf(*this);
}

void ScriptComponent::Invoke(std::string_view methodName, float time) {
    World::Get().AddInvoke(*this, methodName, time, -1.0f);
}

void ScriptComponent::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    // A rate of 0 is refused along with negative ones, since -1 is what Invoke passes for a
    // one-time call.
    if (repeatRate <= 0.0f) {
        Debug::LogError("InvokeRepeating {}.{}: the repeat rate must be greater than 0, not {}",
                        ClassRegistry::ShortName(*this), methodName, repeatRate);
        return;
    }
    World::Get().AddInvoke(*this, methodName, time, repeatRate);
}

void ScriptComponent::CancelInvoke() {
    World::Get().CancelInvokes(*this, {}, true);
}

void ScriptComponent::CancelInvoke(std::string_view methodName) {
    World::Get().CancelInvokes(*this, methodName, false);
}

bool ScriptComponent::IsInvoking() const {
    // True asks about calls of any name, so the empty name is not used as a filter.
    return World::Get().IsInvoking(*this, {}, true);
}

bool ScriptComponent::IsInvoking(std::string_view methodName) const {
    return World::Get().IsInvoking(*this, methodName, false);
}
