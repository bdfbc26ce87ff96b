// The animator's state-machine evaluation on a clock it is handed: parameters, transitions,
// cross-fades, normalised time, events and root-motion sampling. Depends on AnimatorController.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine::detail {

struct CompiledCondition {
    int parameter = -1;  // index; -1 never holds
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct CompiledTransition {
    const AnimatorStateTransition* source = nullptr;
    int destination = -1;  // state index in the layer
    bool anyState = false;
    std::vector<CompiledCondition> conditions;
};

struct CompiledState {
    const AnimatorState* source = nullptr;
    int machine = 0;          // innermost machine, index in the layer
    int speedParameter = -1;  // float parameter index
    std::vector<CompiledTransition> transitions;
};

struct CompiledMachine {
    const AnimatorStateMachine* source = nullptr;
    int parent = -1;
    int depth = 0;  // 0 for the layer's root machine
};

struct CompiledLayer {
    const AnimatorControllerLayer* source = nullptr;
    std::vector<CompiledState> states;
    std::vector<CompiledMachine> machines;
    std::vector<CompiledTransition> anyState;
    int defaultState = -1;
    std::unordered_map<int, int> stateByHash;  // full path and short name hashes
};

// The controller resolved for one animator: indices instead of names and pointers.
struct CompiledController {
    std::vector<AnimatorControllerParameter> parameters;
    std::unordered_map<int, int> parameterByHash;
    std::vector<CompiledLayer> layers;
};

// Receives what a step of the playback causes, in the order it happens.
class PlaybackListener {
public:
    virtual ~PlaybackListener() = default;
    virtual void StateEnter(int layer, int state, const AnimatorStateInfo& info) {}
    virtual void StateUpdate(int layer, int state, const AnimatorStateInfo& info) {}
    virtual void StateExit(int layer, int state, const AnimatorStateInfo& info) {}
    virtual void StateMachineEnter(int layer, int machine) {}
    virtual void StateMachineExit(int layer, int machine) {}
    virtual void Event(int layer, int state, const AnimationEvent& event,
                       const AnimatorStateInfo& info) {}
};

enum class ParameterStatus { Ok, Missing, WrongType };

// One playing state and the stretch of its normalised time covered by the last step.
struct MotionSample {
    int layer = 0;
    int state = -1;
    float clipSeconds = 0;  // clip time advanced (held at the ends of a non-looping clip)
    float weight = 0;       // mean blend weight over the step
};

class AnimatorPlayback {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Resolves the controller and resets to its defaults; none unbinds. Asked for during a
    // step, it takes effect when the step ends.
    void Bind(std::shared_ptr<const AnimatorController> controller);
    // Parameters to their defaults, every layer to its default state (entered again at the
    // next step), requests dropped. Deferred like Bind during a step.
    void Reset();
    const AnimatorController* controller() const { return controller_.get(); }
    const CompiledController* compiled() const { return compiled_.get(); }

    ParameterStatus SetFloat(int hash, float value);
    ParameterStatus SetFloat(int hash, float value, float dampTime, float deltaTime);
    ParameterStatus SetInteger(int hash, int value);
    ParameterStatus SetBool(int hash, bool value);
    ParameterStatus SetTrigger(int hash, bool set);
    ParameterStatus GetFloat(int hash, float& out) const;
    ParameterStatus GetInteger(int hash, int& out) const;
    ParameterStatus GetBool(int hash, bool& out) const;  // bools and triggers

    int layerCount() const;
    // The layer holding a state with this full path or short name hash; -1 when none does.
    int FindLayerOfState(int stateHash) const;
    bool HasState(int layer, int stateHash) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Requests, applied at the start of the layer's next step (the last one asked wins).
    // Play with kKeepTime starts the state from 0 unless it already plays alone.
    bool Play(int stateHash, int layer, float normalizedTime);
    // A transition of `duration` seconds (fixed) or source-state lengths, the destination
    // starting at `offset` (seconds when offsetFixed, else normalised). Ignored while the layer
    // already blends into that state.
    bool CrossFade(int stateHash, int layer, float duration, bool durationFixed, float offset,
                   bool offsetFixed);

    // Advances every layer by dt seconds of animator time (negative plays backwards).
    void Step(float dt, PlaybackListener& listener);

    AnimatorStateInfo CurrentInfo(int layer) const;
    AnimatorStateInfo NextInfo(int layer) const;
    AnimatorTransitionInfo TransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int CurrentState(int layer) const;  // state index, -1 for none
    int NextState(int layer) const;

    // Playing states of the last step, for root motion.
    const std::vector<MotionSample>& lastMotion() const { return motion_; }

private:
    struct Param {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
        float dampVelocity = 0;
    };
    struct Playing {
        int state = -1;
        float time = 0;      // normalised
        bool fresh = false;  // entered and not yet advanced: its start point still counts
        bool enteredThisStep = false;
    };
    struct Request {
        enum Kind { None, Play, CrossFade } kind = None;
        int state = -1;
        float time = 0;
        float duration = 0;
        bool durationFixed = true;
        bool offsetFixed = false;
    };
    struct Layer {
        Playing current, next;
        bool inTransition = false;
        bool transitionAnyState = false;
        float transitionElapsed = 0, transitionDuration = 0;
        bool started = false;
        float weight = 1;
        Request request;
    };

    void ApplyBind();
    void ApplyReset();
    void StepLayer(int li, float dt, PlaybackListener& listener);
    void ApplyRequest(int li, PlaybackListener& listener);
    bool EvaluateTransitions(int li, float from, float to, bool inclusive,
                             PlaybackListener& listener);
    bool ConditionsHold(const CompiledTransition& t) const;
    bool ExitTimeReached(const CompiledTransition& t, const CompiledState& s, float from, float to,
                         bool inclusive) const;
    void StartTransition(int li, int destination, float durationSeconds, float offset,
                         bool anyState, PlaybackListener& listener);
    void FinishTransition(int li, PlaybackListener& listener);
    void ChangeMachines(int li, const std::vector<int>& before, const std::vector<int>& after,
                        bool exits, PlaybackListener& listener);
    std::vector<int> MachineChain(int li, int state) const;
    void FireEvents(int li, Playing& p, float from, float to, PlaybackListener& listener);
    float StateSpeed(const CompiledState& s, float* multiplier = nullptr) const;
    float StateLength(const CompiledState& s) const;
    AnimatorStateInfo Info(int li, const Playing& p) const;
    const Param* Lookup(int hash) const;
    Param* Lookup(int hash);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const CompiledController> compiled_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    std::vector<MotionSample> motion_;
    bool stepping_ = false;
    std::optional<std::shared_ptr<const AnimatorController>> pendingBind_;
    bool pendingReset_ = false;
};

// Resolves names to indices; warns about transitions and conditions that can never hold.
std::shared_ptr<const CompiledController> CompileController(const AnimatorController& controller);

}  // namespace engine::detail
