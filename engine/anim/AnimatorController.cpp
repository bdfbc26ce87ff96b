/*
 * Builds the controller graph in memory: a layer owns a root state machine, machines own their
 * states and nested machines, and both states and machines own transitions. Children are held
 * through unique_ptr, so the raw pointers returned by the Add methods stay valid while the lists
 * grow, for as long as the owner lives. Links across the tree, such as a transition's destination
 * or a state's owner, are plain pointers without ownership. Paths and their hashes are computed in
 * the constructors, so a parent has to exist before its children.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <iostream>

namespace engine::detail {
void AnimatorWarning(const std::string& text) {
    std::cerr << "Warning: " << text << "\n";
}
}  // namespace engine::detail

using engine::detail::AnimatorHash;

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode,
                                                               float threshold,
                                                               std::string parameter) {
    // The braces follow the field order of AnimatorCondition, which puts the parameter before the
    // threshold, unlike the arguments here.
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorState::AnimatorState(AnimatorStateMachine* owner, std::string name)
    : owner_(owner), name_(std::move(name)) {
    // The owner must not be null. Its own path is already complete, so a state "Run" in a root
    // machine "Base Layer" gets "Base Layer.Run".
    fullPath_ = owner_->fullPath() + "." + name_;
    nameHash_ = AnimatorHash(name_);
    fullPathHash_ = AnimatorHash(fullPath_);
}

// Tag and hash have to change as a pair, because playback reports the hash alone.
void AnimatorState::SetTag(std::string tag) {
    tag_ = std::move(tag);
    tagHash_ = AnimatorHash(tag_);
}

// The returned reference points into the events vector, so it holds until that vector next
// reallocates; finish filling in one event before adding another.
AnimationEvent& AnimatorState::AddEvent(float normalizedTime, std::string functionName) {
    AnimationEvent ev;
    ev.time = normalizedTime;
    ev.functionName = std::move(functionName);
    events.push_back(std::move(ev));
    return events.back();
}

AnimationEvent& AnimatorState::AddEvent(float normalizedTime, std::string functionName,
                                        int argument) {
    AnimationEvent& ev = AddEvent(normalizedTime, std::move(functionName));
    // The tag tells which of the parameter fields counts, so each typed overload sets the tag
    // together with its field.
    ev.argument = AnimationEventArgument::Int;
    ev.intParameter = argument;
    return ev;
}

AnimationEvent& AnimatorState::AddEvent(float normalizedTime, std::string functionName,
                                        float argument) {
    AnimationEvent& ev = AddEvent(normalizedTime, std::move(functionName));
    ev.argument = AnimationEventArgument::Float;
    ev.floatParameter = argument;
    return ev;
}

AnimationEvent& AnimatorState::AddEvent(float normalizedTime, std::string functionName,
                                        std::string argument) {
    AnimationEvent& ev = AddEvent(normalizedTime, std::move(functionName));
    ev.argument = AnimationEventArgument::String;
    ev.stringParameter = std::move(argument);
    return ev;
}

AnimationEvent& AnimatorState::AddEvent(float normalizedTime, std::string functionName,
                                        Object* argument) {
    AnimationEvent& ev = AddEvent(normalizedTime, std::move(functionName));
    ev.argument = AnimationEventArgument::Object;
    ev.objectReferenceParameter = argument;
    return ev;
}

// A null destination is accepted here; the transition is then dropped with a warning when the
// controller is compiled.
AnimatorStateTransition* AnimatorState::AddTransition(AnimatorState* destination) {
    auto t = std::make_unique<AnimatorStateTransition>();
    t->destinationState_ = destination;
    transitions_.push_back(std::move(t));
    return transitions_.back().get();
}

AnimatorStateTransition* AnimatorState::AddTransition(AnimatorStateMachine* destination) {
    auto t = std::make_unique<AnimatorStateTransition>();
    t->destinationStateMachine_ = destination;
    transitions_.push_back(std::move(t));
    return transitions_.back().get();
}

AnimatorStateMachine::AnimatorStateMachine(std::string name, AnimatorStateMachine* parent)
    : name_(std::move(name)), parent_(parent) {
    fullPath_ = parent_ ? parent_->fullPath() + "." + name_ : name_;
    fullPathHash_ = AnimatorHash(fullPath_);
}

// States and sub-machines share one set of names, because both build their path from the parent
// path and their name, and equal names would give equal path hashes. Names inside nested machines
// do not count.
bool AnimatorStateMachine::NameTaken(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name() == name) return true;
    for (const auto& m : machines_)
        if (m->name() == name) return true;
    return false;
}

// Tries numbers from 0 upwards until a name is free: with "Run" and "Run 0" taken, a further "Run"
// becomes "Run 1".
std::string AnimatorStateMachine::UniqueName(std::string name) const {
    if (!NameTaken(name)) return name;
    for (int i = 0;; ++i) {
        std::string candidate = fmt::format("{} {}", name, i);
        if (!NameTaken(candidate)) {
            engine::detail::AnimatorWarning(
                fmt::format("State machine '{}' already has '{}'; the new one is named '{}'.",
                            fullPath_, name, candidate));
            return candidate;
        }
    }
}

AnimatorState* AnimatorStateMachine::AddState(std::string name) {
    // Plain new, because the state's constructor is private and open to this class as a friend,
    // but not to make_unique.
    states_.push_back(std::unique_ptr<AnimatorState>(new AnimatorState(this, UniqueName(name))));
    AnimatorState* s = states_.back().get();
    if (!defaultState) defaultState = s;
    return s;
}

AnimatorStateMachine* AnimatorStateMachine::AddStateMachine(std::string name) {
    machines_.push_back(std::make_unique<AnimatorStateMachine>(UniqueName(name), this));
    return machines_.back().get();
}

AnimatorStateTransition* AnimatorStateMachine::AddAnyStateTransition(AnimatorState* destination) {
    auto t = std::make_unique<AnimatorStateTransition>();
    t->destinationState_ = destination;
    anyTransitions_.push_back(std::move(t));
    return anyTransitions_.back().get();
}

AnimatorStateTransition* AnimatorStateMachine::AddAnyStateTransition(
    AnimatorStateMachine* destination) {
    auto t = std::make_unique<AnimatorStateTransition>();
    t->destinationStateMachine_ = destination;
    anyTransitions_.push_back(std::move(t));
    return anyTransitions_.back().get();
}

AnimatorState* AnimatorStateMachine::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Searches depth first: a sub-machine that yields no state is passed over and the next one is
// tried. Null means that neither this machine nor those below it name a default state.
AnimatorState* AnimatorStateMachine::EntryState() const {
    if (defaultState) return defaultState;
    for (const auto& m : machines_)
        if (AnimatorState* s = m->EntryState()) return s;
    return nullptr;
}

// The layer's name lives in its root machine, so it also begins the full path of each state in the
// layer.
AnimatorControllerLayer::AnimatorControllerLayer(std::string name)
    : stateMachine_(std::make_unique<AnimatorStateMachine>(std::move(name))) {}

void AnimatorController::AddParameter(const std::string& name,
                                      AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    AddParameter(p);
}

void AnimatorController::AddParameter(const AnimatorControllerParameter& parameter) {
    for (const auto& p : parameters_) {
        if (p.name == parameter.name) {
            engine::detail::AnimatorWarning(fmt::format(
                "Animator controller '{}' already has a parameter '{}'; the second one is ignored.",
                name, parameter.name));
            return;
        }
    }
    parameters_.push_back(parameter);
}

AnimatorControllerLayer* AnimatorController::AddLayer(const std::string& name) {
    layers_.push_back(std::make_unique<AnimatorControllerLayer>(name));
    return layers_.back().get();
}
