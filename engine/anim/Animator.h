// Animator: the component that plays an animator controller on its object: parameters,
// cross-fades, state queries, state behaviours, animation events (named methods of the
// object's components), root motion and humanoid bone lookup. Headless: no skinning.
// Depends on AnimatorPlayback, the object model (Behaviour, Transform, Ref) and the math types.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

class ScriptComponent;

// Normal: after the frame's updates on scaled time. AnimatePhysics: in each fixed step.
// UnscaledTime: after the frame's updates on unscaled time (runs at time scale 0).
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// The humanoid bones a template can map to child objects.
enum class HumanBone {
    Hips = 0,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftHand,
    RightHand,
    LastBone
};

// The body part MatchTarget brings to the target (the root when the part has no bone).
enum class BodyTarget { Root = 0, Body, LeftFoot, RightFoot, LeftHand, RightHand };

struct TargetMatchWeights {
    TargetMatchWeights(const Vector3& positionXYZWeight, float rotationWeight)
        : positionXYZWeight(positionXYZWeight), rotationWeight(rotationWeight) {}
    Vector3 positionXYZWeight;
    float rotationWeight;
};

class Animator : public Behaviour, private engine::detail::PlaybackListener {
public:
    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return engine::detail::AnimatorHash(name); }

    // The controller played. Assigning resets parameters and states to the controller's
    // defaults and gives this animator fresh copies of its state behaviours; none stops it.
    // Assigned during the animator's own update, it takes effect when the update ends.
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Parameters by name or hash. Unknown names and wrong types log one warning each.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // Moves towards value, critically damped over dampTime, by one step of deltaTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // A trigger stays set until a transition that tests it fires (that one consumes it).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    int parameterCount() const;
    std::vector<AnimatorControllerParameter> parameters() const;

    // Plays a state (short name or full path) at once, from normalizedTime. Without a time a
    // state that already plays alone goes on, any other starts from 0. Layer -1: the first
    // layer that has the state. Applied at the animator's next update.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = engine::detail::AnimatorPlayback::kKeepTime);
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = engine::detail::AnimatorPlayback::kKeepTime);
    // Blends from the playing state into another over a duration given in lengths of the
    // playing state; the new state starts at normalizedTimeOffset.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(int stateHashName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    // The same with the duration and the offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                              int layer = -1, float fixedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being blended into; an empty info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    bool HasState(int layerIndex, int stateID) const;

    int layerCount() const;
    std::string GetLayerName(int layerIndex) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    // Multiplies the time the animator advances by (negative plays backwards).
    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void updateMode(AnimatorUpdateMode mode);
    bool applyRootMotion() const { return applyRootMotion_; }
    void applyRootMotion(bool value) { applyRootMotion_ = value; }
    // When false (the default) disabling the animator resets parameters and states.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void keepAnimatorStateOnDisable(bool value) { keepStateOnDisable_ = value; }

    // The root motion of the last update: world-space movement and rotation in the object's
    // own frame. Computed whether or not it is applied.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    // Moves the object by the last update's root motion, once per update. For handlers that
    // take root motion over (OnAnimatorMove, a state behaviour's OnStateMove); works whatever
    // applyRootMotion says.
    void ApplyBuiltinRootMotion();

    // Evaluates the animator now by deltaTime seconds (times speed), as its update would.
    void Update(float deltaTime);
    // Back to the controller's defaults: parameters, default states, pending plays dropped.
    void Rebind();

    // Humanoid bones: the template maps them to child objects.
    void SetBoneTransform(HumanBone bone, Transform* boneTransform);
    Transform* GetBoneTransform(HumanBone bone) const;
    bool isHuman() const;

    // Moves the object over the playing state's time from startNormalizedTime to
    // targetNormalizedTime so that the body part ends at matchPosition (axes weighted by the
    // mask) and the object at matchRotation (by the mask's rotation weight). Ignored while the
    // first layer blends or once its state is past targetNormalizedTime.
    void MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation,
                     BodyTarget targetBodyPart, const TargetMatchWeights& weightMask,
                     float startNormalizedTime, float targetNormalizedTime = 1);
    // Ends a match; with completeMatch the object jumps to the target first.
    void InterruptMatchTarget(bool completeMatch = true);
    bool isMatchingTarget() const { return match_.active; }

    // The state behaviours of this animator of type T (copies of the controller's).
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        ForEachBehaviour([&](StateMachineBehaviour* b) {
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* GetBehaviour() const {
        T* found = nullptr;
        ForEachBehaviour([&](StateMachineBehaviour* b) {
            if (!found) found = dynamic_cast<T*>(b);
        });
        return found;
    }

    void OnEnable() override;
    void OnDisable() override;

    // Internal: one update of the engine module (time already chosen by the update mode).
    void ModuleUpdate(float deltaTime);

private:
    struct Behaviours {
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> states;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> machines;
    };
    struct Match {
        bool active = false;
        Vector3 position;
        Quaternion rotation;
        BodyTarget target = BodyTarget::Root;
        Vector3 positionWeight;
        float rotationWeight = 0;
        float start = 0, end = 1;
        int state = 0;  // full path hash of the state it runs in
        float lastTime = 0;
        bool started = false;  // the window has begun: goal fixed
        Vector3 goal;          // where the body part ends (weighted)
        Quaternion goalRotation;
    };

    void ApplyController();
    void Evaluate(float deltaTime);
    void ComputeRootMotion();
    void RunMoveAndIK();
    void StepMatchTarget();
    void MoveBy(const Vector3& delta, const Quaternion& rotation);
    bool CheckLayer(int layerIndex, const char* what) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    void Report(engine::detail::ParameterStatus status, int id, std::string_view name,
                const char* kind) const;
    template <class F>
    void ForEachBehaviour(F&& f) const {
        for (const auto& layer : behaviours_)
            for (const auto* group : {&layer.states, &layer.machines})
                for (const auto& list : *group)
                    for (const auto& b : list) f(b.get());
    }
    template <class F>
    void ForStateBehaviours(int layer, int state, F&& f);
    // A behaviour callback in its plain form and its controller-aware form.
    using StateCallback = void (StateMachineBehaviour::*)(Animator*, const AnimatorStateInfo&, int);
    using StateViewCallback = void (StateMachineBehaviour::*)(Animator*, const AnimatorStateInfo&,
                                                              int, AnimatorControllerView);
    using MachineCallback = void (StateMachineBehaviour::*)(Animator*, int);
    using MachineViewCallback = void (StateMachineBehaviour::*)(Animator*, int,
                                                                AnimatorControllerView);
    // Runs both forms of a callback, guarded, for the behaviours of a state and of the
    // sub-state machines around it.
    void NotifyState(const char* callback, StateCallback plain, StateViewCallback withView,
                     int layer, int state, const AnimatorStateInfo& info);
    // The same for the behaviours of one sub-state machine.
    void NotifyMachine(const char* callback, MachineCallback plain, MachineViewCallback withView,
                       int layer, int machine);
    std::string Describe() const;

    // Playback callbacks.
    void StateEnter(int layer, int state, const AnimatorStateInfo& info) override;
    void StateUpdate(int layer, int state, const AnimatorStateInfo& info) override;
    void StateExit(int layer, int state, const AnimatorStateInfo& info) override;
    void StateMachineEnter(int layer, int machine) override;
    void StateMachineExit(int layer, int machine) override;
    void Event(int layer, int state, const AnimationEvent& event,
               const AnimatorStateInfo& info) override;

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorController> pendingController_;
    bool controllerPending_ = false;
    engine::detail::AnimatorPlayback playback_;
    std::vector<Behaviours> behaviours_;
    std::vector<Ref<ScriptComponent>> moveScripts_;  // RunMoveAndIK's list, kept for its memory
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = false;
    bool keepStateOnDisable_ = false;
    bool updating_ = false;
    bool registered_ = false;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::identity;
    bool rootMotionApplied_ = true;
    float lastDeltaTime_ = 0;
    Ref<Transform> bones_[static_cast<int>(HumanBone::LastBone)];
    Match match_;
    mutable std::set<std::string> warned_;
};

namespace engine::detail {
// How root motion reaches a rigid body on the animator's object. The physics layer installs
// one; it returns false when the object has no body it moves, and the transform is moved.
// physicsStep is true in AnimatePhysics mode.
using RootMotionBodyMover = bool (*)(GameObject& object, const Vector3& deltaPosition,
                                     const Quaternion& deltaRotation, float deltaTime,
                                     bool physicsStep);
void SetRootMotionBodyMover(RootMotionBodyMover mover);
}  // namespace engine::detail
