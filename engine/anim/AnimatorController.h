// Animator controllers as data, built in code: parameters, layers, states, sub-state machines,
// transitions, animation events and state behaviours. Depends on StateMachineBehaviour,
// Vector3 and Ref (object arguments of events).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"

class AnimatorState;
class AnimatorStateMachine;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;  // also the initial state of a trigger
    int nameHash() const { return engine::detail::AnimatorHash(name); }
};

enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

// If/IfNot test a bool (If also a trigger); Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A transition fires when all its conditions hold and, with hasExitTime, when the source state
// reaches exitTime (each loop for a looping state with exitTime below 1). A transition with
// neither conditions nor exit time never fires. The triggers among its conditions are reset
// when it fires.
class AnimatorStateTransition {
public:
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;        // normalised time of the source state
    bool hasFixedDuration = true;  // duration in seconds, else in source-state lengths
    float duration = 0.25f;
    float offset = 0;                 // normalised start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions: may restart the playing state

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold,
                                          std::string parameter);
    // Exactly one of the two is set.
    AnimatorState* destinationState() const { return destinationState_; }
    AnimatorStateMachine* destinationStateMachine() const { return destinationStateMachine_; }

private:
    friend class AnimatorState;
    friend class AnimatorStateMachine;
    AnimatorState* destinationState_ = nullptr;
    AnimatorStateMachine* destinationStateMachine_ = nullptr;
};

// Which parameter of an event a one-parameter method receives.
enum class AnimationEventArgument { None, Int, Float, String, Object };

// A call to a named method (the class's table of named methods) of every component on the
// animator's object when the playing state crosses `time`. A method with a parameter gets the
// event's argument converted to its type; an event without an argument reaches only methods
// without one (others log an error).
struct AnimationEvent {
    float time = 0;  // normalised, 0 (start) to 1 (end); values outside count as the ends
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    Ref<Object> objectReferenceParameter;
};

// A behaviour prototype: each animator bound to the controller gets its own copy.
struct StateMachineBehaviourPrototype {
    std::unique_ptr<StateMachineBehaviour> prototype;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;
};

namespace engine::detail {
template <class T>
T* AddBehaviourPrototype(std::vector<StateMachineBehaviourPrototype>& list) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "T must be a StateMachineBehaviour");
    static_assert(std::is_copy_constructible_v<T>, "behaviours are copied per animator");
    auto proto = std::make_unique<T>();
    T* raw = proto.get();
    list.push_back({std::move(proto), [](const StateMachineBehaviour& p) {
                        return std::unique_ptr<StateMachineBehaviour>(
                            std::make_unique<T>(static_cast<const T&>(p)));
                    }});
    return raw;
}
}  // namespace engine::detail

// One state. Its clip is described by length and loop; root motion by a velocity in the
// object's local space and an angular velocity in degrees per second (Euler, about local axes),
// both at speed 1. Timing values and events are read while playing; the structure (states,
// transitions, parameters) is read when the controller is assigned to an animator.
class AnimatorState {
public:
    const std::string& name() const { return name_; }
    const std::string& fullPath() const { return fullPath_; }
    int nameHash() const { return nameHash_; }
    int fullPathHash() const { return fullPathHash_; }
    const std::string& tag() const { return tag_; }
    int tagHash() const { return tagHash_; }
    void SetTag(std::string tag);
    AnimatorStateMachine* stateMachine() const { return owner_; }

    float length = 1;  // seconds of one loop; values below 1e-4 count as 1e-4
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying speed, when active
    bool speedParameterActive = false;
    Vector3 rootVelocity;         // local units per second
    Vector3 rootAngularVelocity;  // degrees per second
    std::vector<AnimationEvent> events;

    AnimationEvent& AddEvent(float normalizedTime, std::string functionName);
    AnimationEvent& AddEvent(float normalizedTime, std::string functionName, int argument);
    AnimationEvent& AddEvent(float normalizedTime, std::string functionName, float argument);
    AnimationEvent& AddEvent(float normalizedTime, std::string functionName, std::string argument);
    AnimationEvent& AddEvent(float normalizedTime, std::string functionName, const char* argument) {
        return AddEvent(normalizedTime, std::move(functionName), std::string(argument));
    }
    AnimationEvent& AddEvent(float normalizedTime, std::string functionName, Object* argument);
    AnimatorStateTransition* AddTransition(AnimatorState* destination);
    AnimatorStateTransition* AddTransition(AnimatorStateMachine* destination);
    const std::vector<std::unique_ptr<AnimatorStateTransition>>& transitions() const {
        return transitions_;
    }
    template <class T>
    T* AddStateMachineBehaviour() {
        return engine::detail::AddBehaviourPrototype<T>(behaviours_);
    }
    const std::vector<StateMachineBehaviourPrototype>& behaviours() const { return behaviours_; }

private:
    friend class AnimatorStateMachine;
    AnimatorState(AnimatorStateMachine* owner, std::string name);
    AnimatorStateMachine* owner_;
    std::string name_, fullPath_, tag_;
    int nameHash_ = 0, fullPathHash_ = 0, tagHash_ = 0;
    std::vector<std::unique_ptr<AnimatorStateTransition>> transitions_;
    std::vector<StateMachineBehaviourPrototype> behaviours_;
};

// A state machine: the root of a layer or a sub-state machine inside another. Entering a
// machine (as a transition's destination) enters its default state.
class AnimatorStateMachine {
public:
    const std::string& name() const { return name_; }
    const std::string& fullPath() const { return fullPath_; }
    int fullPathHash() const { return fullPathHash_; }
    AnimatorStateMachine* parent() const { return parent_; }

    // The first state added becomes the default one. A name already used in this machine gets
    // a number appended (with a warning).
    AnimatorState* AddState(std::string name);
    AnimatorStateMachine* AddStateMachine(std::string name);
    // Any-state transitions are checked before the playing state's own transitions.
    AnimatorStateTransition* AddAnyStateTransition(AnimatorState* destination);
    AnimatorStateTransition* AddAnyStateTransition(AnimatorStateMachine* destination);
    AnimatorState* defaultState = nullptr;

    const std::vector<std::unique_ptr<AnimatorState>>& states() const { return states_; }
    const std::vector<std::unique_ptr<AnimatorStateMachine>>& stateMachines() const {
        return machines_;
    }
    const std::vector<std::unique_ptr<AnimatorStateTransition>>& anyStateTransitions() const {
        return anyTransitions_;
    }
    // A state of this machine (not of its sub-machines) by name; none when absent.
    AnimatorState* FindState(const std::string& name) const;
    // The state the machine enters: its default state, else that of its first sub-machine.
    AnimatorState* EntryState() const;

    // Behaviours of a machine get the callbacks of every state inside it, and the
    // state-machine enter and exit callbacks of sub-machines.
    template <class T>
    T* AddStateMachineBehaviour() {
        return engine::detail::AddBehaviourPrototype<T>(behaviours_);
    }
    const std::vector<StateMachineBehaviourPrototype>& behaviours() const { return behaviours_; }

    explicit AnimatorStateMachine(std::string name, AnimatorStateMachine* parent = nullptr);

private:
    bool NameTaken(const std::string& name) const;
    std::string UniqueName(std::string name) const;
    std::string name_, fullPath_;
    int fullPathHash_ = 0;
    AnimatorStateMachine* parent_;
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::vector<std::unique_ptr<AnimatorStateMachine>> machines_;
    std::vector<std::unique_ptr<AnimatorStateTransition>> anyTransitions_;
    std::vector<StateMachineBehaviourPrototype> behaviours_;
};

class AnimatorControllerLayer {
public:
    explicit AnimatorControllerLayer(std::string name);
    const std::string& name() const { return stateMachine_->name(); }
    AnimatorStateMachine* stateMachine() const { return stateMachine_.get(); }
    float defaultWeight = 1;  // the first layer always weighs 1
    bool iKPass = false;      // IK callbacks run for this layer

private:
    std::unique_ptr<AnimatorStateMachine> stateMachine_;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "") : name(std::move(name)) {}
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    std::string name;

    // A name already in use keeps its first definition (with a warning).
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    void AddParameter(const AnimatorControllerParameter& parameter);
    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }

    // The first layer is usually called "Base Layer".
    AnimatorControllerLayer* AddLayer(const std::string& name);
    const std::vector<std::unique_ptr<AnimatorControllerLayer>>& layers() const { return layers_; }

private:
    std::deque<AnimatorControllerParameter> parameters_;
    std::vector<std::unique_ptr<AnimatorControllerLayer>> layers_;
};

namespace engine::detail {
// Warnings of the animator and its controllers go through here.
void AnimatorWarning(const std::string& text);
}  // namespace engine::detail
