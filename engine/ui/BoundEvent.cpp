/*
 * Stores wired listeners as target, method name and argument, and turns them into calls only when
 * the event is raised. The name is looked up in the class registry at each raise, so a name that
 * does not exist is accepted when the listener is added and shows up as a logged error later.
 * Indices follow the order of adding, and removing a listener moves the later ones down by one.
 */
#include "engine/ui/BoundEvent.h"

#include "engine/system/Debug.h"

void BoundEventBase::AddPersistentListener(Object* target, std::string methodName,
                                           BoundArgument argument) {
    persistent_.push_back({Ref<Object>(target), std::move(methodName), std::move(argument)});
}

void BoundEventBase::RemovePersistentListener(int index) {
    if (index >= 0 && index < GetPersistentEventCount())
        persistent_.erase(persistent_.begin() + index);
}

Object* BoundEventBase::GetPersistentTarget(int index) const {
    if (index < 0 || index >= GetPersistentEventCount()) return nullptr;
    return persistent_[index].target.get();
}

std::string BoundEventBase::GetPersistentMethodName(int index) const {
    if (index < 0 || index >= GetPersistentEventCount()) return {};
    return persistent_[index].methodName;
}

void BoundEventBase::InvokePersistent(const std::any* eventArgument) const {
    // A listener may rewire the event while it runs; the calls of this raise stay as they were.
    const std::vector<Call> calls = persistent_;
    for (const Call& call : calls) {
        Object* target = call.target.get();
        if (!target) continue;  // its object was destroyed
        const ClassInfo::Method* method = ClassRegistry::FindMethod(*target, call.methodName);
        if (!method) {
            Debug::LogError("Bound event: {} has no method \"{}\"",
                            ClassRegistry::ShortName(*target), call.methodName);
            continue;
        }
        // Lives outside the visitor because argument may point into it until the call below.
        std::any fixed;
        const std::any* argument = eventArgument;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Ref<Object>>) {
                    // Wrapped as a plain Object*, whatever the object's class, so the std::any
                    // holds exactly that type.
                    fixed = static_cast<Object*>(v.get());
                    argument = &fixed;
                } else if constexpr (!std::is_same_v<V, std::monostate>) {
                    fixed = v;
                    argument = &fixed;
                }
            },
            call.argument);
        // A method without parameters gets null even if a fixed argument is wired.
        method->call(*target, method->parameterCount == 0 ? nullptr : argument);
    }
}
