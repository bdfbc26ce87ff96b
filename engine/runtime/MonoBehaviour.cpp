/*
 * Gives components their routines and named delayed calls by handing each request to the engine's
 * world together with the component itself. No method here keeps state: the world holds the
 * bookkeeping, and the component passed along says whose routines or calls are meant.
 */
#include "engine/runtime/MonoBehaviour.h"

#include "engine/runtime/detail/World.h"

using engine::detail::World;

MonoBehaviour::~MonoBehaviour() = default;

// The empty versions tell the dispatcher that the class has no such callback, so it drops
// the component from that phase for good.
void MonoBehaviour::Update() {
    World::MarkEmpty(*this, engine::detail::kUpdateBit);
}
void MonoBehaviour::FixedUpdate() {
    World::MarkEmpty(*this, engine::detail::kFixedBit);
}
void MonoBehaviour::LateUpdate() {
    World::MarkEmpty(*this, engine::detail::kLateBit);
}

Coroutine MonoBehaviour::StartCoroutine(IEnumerator routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    // The empty test must come first, because the host check reads through the handle. A routine
    // hosted by another component is left running.
    if (!routine || routine.routine()->host != this) return;
    World::Get().Stop(routine.routine());
}

void MonoBehaviour::StopAllCoroutines() {
    World::Get().StopRoutinesOf(*this);
}

void MonoBehaviour::Invoke(std::string_view methodName, float time) {
    // The repeat rate of -1 stands for a single call. InvokeRepeating lets no rate of 0 or below
    // through, so the two cases can't be confused.
    World::Get().AddInvoke(*this, methodName, time, -1.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    if (repeatRate <= 0.0f) {
        Debug::LogError("InvokeRepeating {}.{}: the repeat rate must be greater than 0, not {}",
                        ClassRegistry::ShortName(*this), methodName, repeatRate);
        return;
    }
    World::Get().AddInvoke(*this, methodName, time, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
    // The flag, not the empty name, selects every call; the overload below passes false to match
    // one name.
    World::Get().CancelInvokes(*this, {}, true);
}

void MonoBehaviour::CancelInvoke(std::string_view methodName) {
    World::Get().CancelInvokes(*this, methodName, false);
}

bool MonoBehaviour::IsInvoking() const {
    return World::Get().IsInvoking(*this, {}, true);
}

bool MonoBehaviour::IsInvoking(std::string_view methodName) const {
    return World::Get().IsInvoking(*this, methodName, false);
}
