/*
 * Turns a controller into index-based tables and plays them, reporting what happens to a listener.
 * CompileController resolves names and pointers to indexes once, when a controller is bound. After
 * that, setters change parameters, Play and CrossFade leave a request on a layer, and Step does
 * the work: for each layer it applies the request, advances times, records motion, fires events
 * and then looks for transitions. Bind and Reset calls made by a listener during Step wait until
 * it ends, since the layers in use must not be replaced underneath it.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine::detail {

namespace {

// Lower bound for a state's length, which is used as a divisor when times advance.
constexpr float kMinLength = 1e-4f;

// Tells whether a condition mode can test a parameter type. A trigger passes for If but not for
// IfNot, and Equals is refused for floats.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
            return type == T::Bool || type == T::Trigger;
        case M::IfNot:
            return type == T::Bool;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    return false;
}

// Fills one CompiledController from one controller. Problems are reported through Warn and
// compilation goes on, so a faulty transition does not stop the rest from playing.
struct Compiler {
    const AnimatorController& controller;
    CompiledController& out;

    void Warn(const std::string& text) {
        AnimatorWarning(fmt::format("Animator controller '{}': {}", controller.name, text));
    }

    // Adds a machine, its states and then its sub-machines, depth first, and returns the machine's
    // index. A parent always gets its index before its children: a root 0 with children A and B,
    // where A holds C, gives A 1, C 2 and B 3.
    int Walk(CompiledLayer& layer, const AnimatorStateMachine& machine, int parent, int depth,
             std::unordered_map<const AnimatorState*, int>& stateIndex) {
        const int mi = static_cast<int>(layer.machines.size());
        // The table keeps plain pointers into the controller, so the controller has to outlive the
        // compiled form.
        layer.machines.push_back({&machine, parent, depth});
        for (const auto& s : machine.states()) {
            CompiledState cs;
            cs.source = s.get();
            cs.machine = mi;
            if (!s->speedParameter.empty()) {
                // Needs the parameter table to be filled already. On a miss the index keeps its
                // initial value, and StateSpeed ignores a negative one.
                auto it = out.parameterByHash.find(AnimatorHash(s->speedParameter));
                if (it != out.parameterByHash.end() &&
                    out.parameters[it->second].type == AnimatorControllerParameterType::Float) {
                    cs.speedParameter = it->second;
                } else {
                    Warn(fmt::format("state '{}' has no float parameter '{}' for its speed",
                                     s->fullPath(), s->speedParameter));
                }
            }
            const int si = static_cast<int>(layer.states.size());
            stateIndex[s.get()] = si;
            // emplace keeps the first entry, so on equal hashes the state added earlier is the one
            // found.
            layer.stateByHash.emplace(s->fullPathHash(), si);
            layer.states.push_back(std::move(cs));
        }
        for (const auto& m : machine.stateMachines()) Walk(layer, *m, mi, depth + 1, stateIndex);
        return mi;
    }

    // Fills the compiled transition and returns false when it has to be dropped. A condition that
    // cannot work is reported but still stored, without a parameter index, so that the transition
    // stays blocked instead of firing with one condition fewer.
    bool Resolve(const AnimatorStateTransition& t, bool anyState, const std::string& from,
                 const std::unordered_map<const AnimatorState*, int>& stateIndex,
                 CompiledTransition& ct) {
        ct.source = &t;
        ct.anyState = anyState;
        const AnimatorState* dest = t.destinationState();
        // A machine as destination is replaced by its entry state here, so a later change of its
        // default state has no effect until the controller is compiled again.
        if (!dest && t.destinationStateMachine()) dest = t.destinationStateMachine()->EntryState();
        // The index covers the states of one layer, so a destination in another layer is not found
        // and counts as missing.
        auto it = dest ? stateIndex.find(dest) : stateIndex.end();
        if (it == stateIndex.end()) {
            Warn(fmt::format("a transition from '{}' leads to no state of its layer; ignored",
                             from));
            return false;
        }
        ct.destination = it->second;
        if (!t.hasExitTime && t.conditions.empty())
            Warn(
                fmt::format("the transition from '{}' to '{}' has neither conditions nor an exit "
                            "time and never fires",
                            from, dest->fullPath()));
        for (const auto& c : t.conditions) {
            CompiledCondition cc;
            cc.mode = c.mode;
            cc.threshold = c.threshold;
            auto p = out.parameterByHash.find(AnimatorHash(c.parameter));
            if (p == out.parameterByHash.end()) {
                Warn(
                    fmt::format("the transition from '{}' to '{}' tests the unknown parameter "
                                "'{}' and never fires",
                                from, dest->fullPath(), c.parameter));
            } else if (!ModeFits(c.mode, out.parameters[p->second].type)) {
                Warn(
                    fmt::format("the transition from '{}' to '{}' tests parameter '{}' with a "
                                "condition that does not fit its type and never fires",
                                from, dest->fullPath(), c.parameter));
            } else {
                cc.parameter = p->second;
            }
            ct.conditions.push_back(cc);
        }
        return true;
    }

    // Gathers the any-state transitions of all machines into one list for the layer, outer
    // machines first. One declared in a sub-machine can therefore fire from any state of the
    // layer, and list order decides priority.
    void AddAnyState(CompiledLayer& layer, const AnimatorStateMachine& machine,
                     const std::unordered_map<const AnimatorState*, int>& stateIndex) {
        for (const auto& t : machine.anyStateTransitions()) {
            CompiledTransition ct;
            if (Resolve(*t, true, "Any State", stateIndex, ct))
                layer.anyState.push_back(std::move(ct));
        }
        for (const auto& m : machine.stateMachines()) AddAnyState(layer, *m, stateIndex);
    }

    // The order matters: parameters come first because Walk and Resolve look them up, and all
    // states of a layer are indexed before its transitions, which may lead to states added later.
    void Run() {
        for (const auto& p : controller.parameters()) {
            out.parameterByHash.emplace(p.nameHash(), static_cast<int>(out.parameters.size()));
            out.parameters.push_back(p);
        }
        for (const auto& l : controller.layers()) {
            CompiledLayer layer;
            layer.source = l.get();
            std::unordered_map<const AnimatorState*, int> stateIndex;
            Walk(layer, *l->stateMachine(), -1, 0, stateIndex);
            // Short names after all full paths, so a full path always wins a hash clash.
            for (size_t i = 0; i < layer.states.size(); ++i)
                layer.stateByHash.emplace(layer.states[i].source->nameHash(), static_cast<int>(i));
            for (auto& s : layer.states) {
                for (const auto& t : s.source->transitions()) {
                    CompiledTransition ct;
                    if (Resolve(*t, false, s.source->fullPath(), stateIndex, ct))
                        s.transitions.push_back(std::move(ct));
                }
            }
            AddAnyState(layer, *l->stateMachine(), stateIndex);
            if (const AnimatorState* d = l->stateMachine()->EntryState()) {
                // The default state can be set from outside and may belong to another layer; it is
                // then not found and the layer starts without one.
                auto it = stateIndex.find(d);
                if (it != stateIndex.end()) layer.defaultState = it->second;
            }
            if (layer.defaultState < 0 && !layer.states.empty()) {
                Warn(fmt::format("layer '{}' has no default state; it plays nothing", l->name()));
            }
            out.layers.push_back(std::move(layer));
        }
    }
};

}  // namespace

std::shared_ptr<const CompiledController> CompileController(const AnimatorController& controller) {
    auto out = std::make_shared<CompiledController>();
    Compiler{controller, *out}.Run();
    return out;
}

// Replaces the controller and restarts playback. During a step the change is stored instead, and a
// null controller is stored too, so unbinding from a handler also takes effect.
void AnimatorPlayback::Bind(std::shared_ptr<const AnimatorController> controller) {
    if (stepping_) {
        pendingBind_ = std::move(controller);
        return;
    }
    controller_ = std::move(controller);
    ApplyBind();
}

// Compiled tables come before the reset, which sizes the parameters and layers from them. With no
// controller both end up empty.
void AnimatorPlayback::ApplyBind() {
    compiled_ = controller_ ? CompileController(*controller_) : nullptr;
    ApplyReset();
}

void AnimatorPlayback::Reset() {
    if (stepping_) {
        pendingReset_ = true;
        return;
    }
    ApplyReset();
}

// Puts parameters and layers back to their defaults. No listener is called here: the default state
// is reported as entered by the next Step.
void AnimatorPlayback::ApplyReset() {
    params_.clear();
    layers_.clear();
    motion_.clear();
    if (!compiled_) return;
    for (const auto& p : compiled_->parameters) {
        Param v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        // Pushed in the order of the compiled parameters, so an index found through the hash table
        // fits this list as well.
        params_.push_back(v);
    }
    for (size_t i = 0; i < compiled_->layers.size(); ++i) {
        const CompiledLayer& cl = compiled_->layers[i];
        Layer l;
        l.current.state = cl.defaultState;
        // A fresh state counts its start point as crossed, which lets an event at time 0 fire in
        // the first step.
        l.current.fresh = true;
        l.weight = i == 0 ? 1.0f : cl.source->defaultWeight;
        layers_.push_back(l);
    }
}

const AnimatorPlayback::Param* AnimatorPlayback::Lookup(int hash) const {
    if (!compiled_) return nullptr;
    auto it = compiled_->parameterByHash.find(hash);
    return it == compiled_->parameterByHash.end() ? nullptr : &params_[it->second];
}

AnimatorPlayback::Param* AnimatorPlayback::Lookup(int hash) {
    // Reuses the const lookup; the cast gives back write access, which this non-const object has
    // anyway.
    return const_cast<Param*>(static_cast<const AnimatorPlayback*>(this)->Lookup(hash));
}

ParameterStatus AnimatorPlayback::SetFloat(int hash, float value) {
    Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Float) return ParameterStatus::WrongType;
    p->f = value;
    // Forgets the damping speed, so that a later damped call starts from rest at the new value.
    p->dampVelocity = 0;
    return ParameterStatus::Ok;
}

// Moves the value towards the target by one damping step, so it has to be called repeatedly to
// arrive. A damp time of zero or less sets the target directly, and without positive elapsed time
// the value stays as it is and the result is still Ok.
ParameterStatus AnimatorPlayback::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Float) return ParameterStatus::WrongType;
    if (dampTime <= 0) {
        p->f = value;
        p->dampVelocity = 0;
    } else if (deltaTime > 0) {
        p->f = MathUtil::SmoothDamp(p->f, value, p->dampVelocity, dampTime, MathUtil::Infinity,
                                    deltaTime);
    }
    return ParameterStatus::Ok;
}

ParameterStatus AnimatorPlayback::SetInteger(int hash, int value) {
    Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Int) return ParameterStatus::WrongType;
    p->i = value;
    return ParameterStatus::Ok;
}

ParameterStatus AnimatorPlayback::SetBool(int hash, bool value) {
    Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Bool) return ParameterStatus::WrongType;
    p->b = value;
    return ParameterStatus::Ok;
}

// Sets the trigger or, with false, takes it back. Once set it stays set until a transition that
// tests it fires, or until it is taken back or playback is reset.
ParameterStatus AnimatorPlayback::SetTrigger(int hash, bool set) {
    Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Trigger) return ParameterStatus::WrongType;
    p->b = set;
    return ParameterStatus::Ok;
}

// The output is written on Ok alone; on Missing or WrongType the caller's variable keeps its
// value.
ParameterStatus AnimatorPlayback::GetFloat(int hash, float& out) const {
    const Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Float) return ParameterStatus::WrongType;
    out = p->f;
    return ParameterStatus::Ok;
}

ParameterStatus AnimatorPlayback::GetInteger(int hash, int& out) const {
    const Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    if (p->type != AnimatorControllerParameterType::Int) return ParameterStatus::WrongType;
    out = p->i;
    return ParameterStatus::Ok;
}

ParameterStatus AnimatorPlayback::GetBool(int hash, bool& out) const {
    const Param* p = Lookup(hash);
    if (!p) return ParameterStatus::Missing;
    // A trigger may be read like a bool, although SetBool refuses to write one.
    if (p->type != AnimatorControllerParameterType::Bool &&
        p->type != AnimatorControllerParameterType::Trigger)
        return ParameterStatus::WrongType;
    out = p->b;
    return ParameterStatus::Ok;
}

int AnimatorPlayback::layerCount() const {
    return static_cast<int>(layers_.size());
}

// Returns the lowest layer that knows the hash, or -1, which HasState then rejects as out of
// range.
int AnimatorPlayback::FindLayerOfState(int stateHash) const {
    for (int i = 0; i < layerCount(); ++i)
        if (HasState(i, stateHash)) return i;
    return -1;
}

// Accepts the hash of a full path or of a short name, since the table holds both.
bool AnimatorPlayback::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return compiled_->layers[layer].stateByHash.count(stateHash) > 0;
}

float AnimatorPlayback::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layers_[layer].weight;
}

void AnimatorPlayback::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the first layer always weighs 1
    layers_[layer].weight = weight;
}

// Leaves a request that the next Step carries out; a negative layer means the first layer holding
// the state. Nothing changes when the state is unknown. A second request before that step replaces
// the first, including one made by CrossFade.
bool AnimatorPlayback::Play(int stateHash, int layer, float normalizedTime) {
    if (layer < 0) layer = FindLayerOfState(stateHash);
    if (!HasState(layer, stateHash)) return false;
    Request& r = layers_[layer].request;
    r = {};
    r.kind = Request::Play;
    r.state = compiled_->layers[layer].stateByHash.at(stateHash);
    r.time = normalizedTime;
    return true;
}

bool AnimatorPlayback::CrossFade(int stateHash, int layer, float duration, bool durationFixed,
                                 float offset, bool offsetFixed) {
    if (layer < 0) layer = FindLayerOfState(stateHash);
    if (!HasState(layer, stateHash)) return false;
    Request& r = layers_[layer].request;
    r = {};
    r.kind = Request::CrossFade;
    r.state = compiled_->layers[layer].stateByHash.at(stateHash);
    // An infinite or NaN offset would spread into the state's time, so it counts as 0.
    r.time = std::isfinite(offset) ? offset : 0.0f;
    // With 0 as the first argument, std::max turns a NaN duration into 0 as well as a negative
    // one.
    r.duration = std::max(0.0f, duration);
    r.durationFixed = durationFixed;
    r.offsetFixed = offsetFixed;
    return true;
}

float AnimatorPlayback::StateLength(const CompiledState& s) const {
    return std::max(kMinLength, s.source->length);
}

float AnimatorPlayback::StateSpeed(const CompiledState& s, float* multiplier) const {
    float m = 1;
    if (s.speedParameter >= 0 && s.source->speedParameterActive) m = params_[s.speedParameter].f;
    if (multiplier) *multiplier = m;
    return s.source->speed * m;
}

// Describes a state for callers and listeners. A negative state index gives the default info. The
// length is that of the clip at speed 1, not shortened by the speed reported next to it.
AnimatorStateInfo AnimatorPlayback::Info(int li, const Playing& p) const {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const CompiledState& cs = compiled_->layers[li].states[p.state];
    info.fullPathHash = cs.source->fullPathHash();
    info.shortNameHash = cs.source->nameHash();
    info.tagHash = cs.source->tagHash();
    info.normalizedTime = p.time;
    info.length = StateLength(cs);
    info.speed = StateSpeed(cs, &info.speedMultiplier);
    info.loop = cs.source->loop;
    return info;
}

AnimatorStateInfo AnimatorPlayback::CurrentInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo AnimatorPlayback::NextInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return Info(layer, layers_[layer].next);
}

AnimatorTransitionInfo AnimatorPlayback::TransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return info;
    const Layer& l = layers_[layer];
    info.duration = l.transitionDuration;
    // The finished share of the blend: 0.1 s into 0.25 s gives 0.4. A zero duration counts as
    // complete and avoids a division by zero.
    info.normalizedTime = l.transitionDuration > 0
                              ? MathUtil::Clamp01(l.transitionElapsed / l.transitionDuration)
                              : 1.0f;
    info.anyState = l.transitionAnyState;
    return info;
}

bool AnimatorPlayback::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

int AnimatorPlayback::CurrentState(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].current.state : -1;
}

int AnimatorPlayback::NextState(int layer) const {
    return IsInTransition(layer) ? layers_[layer].next.state : -1;
}

// Advances all layers by one time step. A call from inside a handler returns at once, because the
// outer step is still using the layers.
void AnimatorPlayback::Step(float dt, PlaybackListener& listener) {
    if (stepping_ || !compiled_) return;
    if (!std::isfinite(dt)) dt = 0;  // a broken clock must not poison the state times
    motion_.clear();
    stepping_ = true;
    for (int li = 0; li < layerCount(); ++li) StepLayer(li, dt, listener);
    stepping_ = false;
    // A waiting bind includes a reset, so it also settles a waiting reset.
    if (pendingBind_) {
        controller_ = std::move(*pendingBind_);
        pendingBind_.reset();
        pendingReset_ = false;
        ApplyBind();
    } else if (pendingReset_) {
        pendingReset_ = false;
        ApplyReset();
    }
}

// Lists the machines around a state up to and including the layer's root; no state gives an empty
// list.
std::vector<int> AnimatorPlayback::MachineChain(int li, int state) const {
    std::vector<int> chain;
    if (state < 0) return chain;
    const CompiledLayer& cl = compiled_->layers[li];
    for (int m = cl.states[state].machine; m >= 0; m = cl.machines[m].parent) chain.push_back(m);
    return chain;  // innermost first
}

// Reports the machines found in one list but not in the other, so a machine that holds both the
// old and the new state hears nothing.
void AnimatorPlayback::ChangeMachines(int li, const std::vector<int>& before,
                                      const std::vector<int>& after, bool exits,
                                      PlaybackListener& listener) {
    // Exits: machines left, innermost first. Enters: machines joined, outermost first.
    const std::vector<int>& from = exits ? before : after;
    const std::vector<int>& other = exits ? after : before;
    std::vector<int> changed;
    const auto& machines = compiled_->layers[li].machines;
    for (int m : from)  // the layer's root machine is never entered or left
        if (machines[m].depth > 0 && std::find(other.begin(), other.end(), m) == other.end())
            changed.push_back(m);
    // The list may join the chains of two blended states and so need not be ordered by depth.
    // Sorting makes nested machines leave before, and enter after, the ones around them.
    std::stable_sort(changed.begin(), changed.end(), [&](int a, int b) {
        return exits ? machines[a].depth > machines[b].depth
                     : machines[a].depth < machines[b].depth;
    });
    for (int m : changed) {
        if (exits)
            listener.StateMachineExit(li, m);
        else
            listener.StateMachineEnter(li, m);
    }
}

// Runs one layer through a step. Requests go first, so a state that was asked for already plays in
// this step; transitions go last, so they see the new times and any parameters changed by
// handlers. A layer without a state stops early and adds no motion.
void AnimatorPlayback::StepLayer(int li, float dt, PlaybackListener& listener) {
    Layer& l = layers_[li];
    // These flags mark states entered during this step, which get no StateUpdate until the next
    // one.
    l.current.enteredThisStep = false;
    l.next.enteredThisStep = false;
    if (!l.started) {
        l.started = true;
        // On the first step after a reset the default state is entered, unless a request is
        // waiting; then the requested state becomes the first one to be entered.
        if (l.request.kind == Request::None) {
            if (l.current.state < 0) return;
            ChangeMachines(li, {}, MachineChain(li, l.current.state), false, listener);
            l.current.enteredThisStep = true;
            listener.StateEnter(li, l.current.state, Info(li, l.current));
        } else {
            l.current = {};  // the default state was never entered: nothing to exit
        }
    }
    ApplyRequest(li, listener);
    if (l.current.state < 0) return;

    const CompiledLayer& cl = compiled_->layers[li];
    const CompiledState& cs = cl.states[l.current.state];
    const float curFrom = l.current.time;
    // Time is counted in lengths of the state: 0.1 s at speed 2 in a 4 s state adds 0.05. It runs
    // on past 1, so in a looping state the whole part counts the loops.
    l.current.time += dt * StateSpeed(cs) / StateLength(cs);
    const float curTo = l.current.time;
    // Seconds of clip covered, negative when playing backwards. A looping state counts across its
    // loops, while another one stops at its ends: going from 0.9 to 1.2 in a 2 s clip yields 0.2
    // s.
    auto clipSeconds = [&](const CompiledState& s, float from, float to) {
        return s.source->loop ? (to - from) * StateLength(s)
                              : (MathUtil::Clamp01(to) - MathUtil::Clamp01(from)) * StateLength(s);
    };
    // Remembered before anything below can finish or start a transition, so the rest of the step
    // treats the layer the same way throughout.
    const bool blending = l.inTransition;
    float nextFrom = 0, nextTo = 0;
    if (blending) {
        const CompiledState& ns = cl.states[l.next.state];
        const float p0 = l.transitionDuration > 0
                             ? MathUtil::Clamp01(l.transitionElapsed / l.transitionDuration)
                             : 1;
        // The blend progresses with the size of the step, so it also completes when time runs
        // backwards.
        l.transitionElapsed += std::fabs(dt);
        const float p1 = l.transitionDuration > 0
                             ? MathUtil::Clamp01(l.transitionElapsed / l.transitionDuration)
                             : 1;
        nextFrom = l.next.time;
        l.next.time += dt * StateSpeed(ns) / StateLength(ns);
        nextTo = l.next.time;
        // Uses the weight in the middle of the step: a blend going from 0.2 to 0.4 gives 0.3 to
        // the destination and 0.7 to the source. The two shares always add up to 1.
        const float wNext = 0.5f * (p0 + p1);
        motion_.push_back({li, l.current.state, clipSeconds(cs, curFrom, curTo), 1 - wNext});
        motion_.push_back({li, l.next.state, clipSeconds(ns, nextFrom, nextTo), wNext});
    } else {
        motion_.push_back({li, l.current.state, clipSeconds(cs, curFrom, curTo), 1});
    }

    // FireEvents clears the flag, but the exit-time test below still needs it.
    const bool curFresh = l.current.fresh;
    FireEvents(li, l.current, curFrom, curTo, listener);
    if (blending) FireEvents(li, l.next, nextFrom, nextTo, listener);

    if (!l.current.enteredThisStep) listener.StateUpdate(li, l.current.state, Info(li, l.current));
    if (blending && !l.next.enteredThisStep)
        listener.StateUpdate(li, l.next.state, Info(li, l.next));

    if (blending) {
        // The small margin absorbs rounding from adding up many steps. Transitions are not
        // evaluated during a blend, so until it completes it can be cut short by a request but not
        // by another transition.
        if (l.transitionElapsed >= l.transitionDuration - 1e-6f) FinishTransition(li, listener);
    } else {
        EvaluateTransitions(li, curFrom, curTo, curFresh, listener);
    }
}

void AnimatorPlayback::ApplyRequest(int li, PlaybackListener& listener) {
    Layer& l = layers_[li];
    // Copied and cleared before any listener runs, so that a Play or CrossFade made by a handler
    // is kept for the next step.
    const Request r = l.request;
    l.request = {};
    if (r.kind == Request::None) return;
    const CompiledLayer& cl = compiled_->layers[li];

    // Switches without a blend. The order is state exits, machine exits, machine enters, state
    // enter. During a blend both states have been entered, so both are exited, along with the
    // machines around either of them.
    auto replaceWith = [&](float time) {
        std::vector<int> before = MachineChain(li, l.current.state);
        if (l.current.state >= 0) listener.StateExit(li, l.current.state, Info(li, l.current));
        if (l.inTransition) {
            listener.StateExit(li, l.next.state, Info(li, l.next));
            for (int m : MachineChain(li, l.next.state))
                if (std::find(before.begin(), before.end(), m) == before.end()) before.push_back(m);
        }
        const std::vector<int> after = MachineChain(li, r.state);
        ChangeMachines(li, before, after, true, listener);
        ChangeMachines(li, before, after, false, listener);
        l.inTransition = false;
        l.next = {};
        l.current = {r.state, time, true, true};
        listener.StateEnter(li, r.state, Info(li, l.current));
    };

    if (r.kind == Request::Play) {
        float time = r.time;
        // Playing the current state without giving a time leaves it running, whereas an explicit
        // time restarts it with exit and enter callbacks. During a blend even the current state is
        // restarted, from 0.
        if (time == kKeepTime) {
            if (!l.inTransition && l.current.state == r.state) return;
            time = 0;
        }
        replaceWith(time);
        return;
    }

    // Cross-fade.
    if (l.inTransition && l.next.state == r.state) return;
    // A fixed offset is in seconds and is converted to state lengths: 1 s into a 4 s state is
    // 0.25.
    const float offset = r.offsetFixed ? r.time / StateLength(cl.states[r.state]) : r.time;
    // With no current state there is nothing to blend from, so the state starts at full weight.
    if (l.current.state < 0) {
        replaceWith(offset);
        return;
    }
    // Has to come before the duration is worked out, because a relative duration is measured in
    // lengths of the current state, which changes here.
    if (l.inTransition) FinishTransition(li, listener);  // the blend target becomes the source
    const float duration =
        r.durationFixed ? r.duration : r.duration * StateLength(cl.states[l.current.state]);
    StartTransition(li, r.state, duration, offset, false, listener);
}

// True when every condition holds, and also when there are none; the caller sorts out transitions
// that have neither conditions nor an exit time.
bool AnimatorPlayback::ConditionsHold(const CompiledTransition& t) const {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    for (const auto& c : t.conditions) {
        // A condition whose parameter was unknown or of an unsuitable type blocks the whole
        // transition.
        if (c.parameter < 0) return false;
        const Param& p = params_[c.parameter];
        const float value = p.type == T::Float ? p.f : static_cast<float>(p.i);
        bool ok = false;
        switch (c.mode) {
            case M::If:
                ok = p.b;
                break;
            case M::IfNot:
                ok = !p.b;
                break;
            case M::Greater:
                ok = value > c.threshold;
                break;
            case M::Less:
                ok = value < c.threshold;
                break;
            case M::Equals:
                // The threshold is a float, so it is rounded to the nearest whole number before
                // comparing: 2.9999 tests for 3.
                ok = p.i == static_cast<int>(std::lround(c.threshold));
                break;
            case M::NotEqual:
                ok = p.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the step from one time to the other reaches the exit time. The start of the step
// counts only when inclusive, since the previous step has already tested that point as its end.
bool AnimatorPlayback::ExitTimeReached(const CompiledTransition& t, const CompiledState& s,
                                       float from, float to, bool inclusive) const {
    const float exit = t.source->exitTime;
    if (to < from) return false;  // playing backwards never reaches an exit time
    // Without looping this stays true once the point is passed, so a transition held back by its
    // conditions can still fire later.
    if (!s.source->loop) return to >= exit;
    float point = exit;
    if (exit < 1) {  // every loop passes the point once
        // Finds the first passing at or after the start. With exit 0.75 and a step from 1.7 to
        // 1.8, ceil(0.95) is 1, which gives 1.75, and that is reached. A step starting exactly at
        // 1.75 moves on to 2.75.
        point = std::max(exit, std::ceil(from - exit) + exit);
        // An exit time of 1 or more on a looping state means one moment, counted in loops: 2.5 is
        // passed in the middle of the third loop and does not come round again.
        if (point < from || (!inclusive && point <= from)) point += 1;
    } else if (point < from || (!inclusive && point <= from)) {
        return false;
    }
    return point <= to;
}

// Starts the first transition whose tests all pass and returns true, so at most one starts per
// call. Any-state transitions are tried before the state's own, each group in list order.
bool AnimatorPlayback::EvaluateTransitions(int li, float from, float to, bool inclusive,
                                           PlaybackListener& listener) {
    Layer& l = layers_[li];
    const CompiledLayer& cl = compiled_->layers[li];
    const CompiledState& cs = cl.states[l.current.state];
    auto attempt = [&](const CompiledTransition& t) {
        const AnimatorStateTransition& src = *t.source;
        if (!src.hasExitTime && t.conditions.empty()) return false;
        if (t.anyState && !src.canTransitionToSelf && t.destination == l.current.state)
            return false;
        if (!ConditionsHold(t)) return false;
        if (src.hasExitTime && !ExitTimeReached(t, cs, from, to, inclusive)) return false;
        // Triggers are used up only after all tests have passed; a transition that fails leaves
        // them set for the next candidate or a later step.
        for (const auto& c : t.conditions)
            if (params_[c.parameter].type == AnimatorControllerParameterType::Trigger)
                params_[c.parameter].b = false;
        // A relative duration is a share of the source state's length: 0.25 of a 2 s state is 0.5
        // s.
        const float duration = src.hasFixedDuration ? src.duration : src.duration * StateLength(cs);
        StartTransition(li, t.destination, duration, src.offset, t.anyState, listener);
        return true;
    };
    for (const auto& t : cl.anyState)
        if (attempt(t)) return true;
    for (const auto& t : cs.transitions)
        if (attempt(t)) return true;
    return false;
}

// Enters the destination at once, with the machines around it first, while the source stays
// current until FinishTransition reports its exit. During a blend both states are therefore
// active.
void AnimatorPlayback::StartTransition(int li, int destination, float durationSeconds, float offset,
                                       bool anyState, PlaybackListener& listener) {
    Layer& l = layers_[li];
    l.next = {destination, offset, true, true};
    l.inTransition = true;
    l.transitionAnyState = anyState;
    l.transitionElapsed = 0;
    l.transitionDuration = std::max(0.0f, durationSeconds);
    ChangeMachines(li, MachineChain(li, l.current.state), MachineChain(li, destination), false,
                   listener);
    listener.StateEnter(li, destination, Info(li, l.next));
    // Without a duration the switch completes here, so the source's exit is reported right after
    // the destination's enter.
    if (l.transitionDuration <= 0) FinishTransition(li, listener);
}

// Ends the blend and makes the destination the current state. The source and the machines it alone
// was in are exited; the destination gets no second enter call, as it was reported when the blend
// began.
void AnimatorPlayback::FinishTransition(int li, PlaybackListener& listener) {
    Layer& l = layers_[li];
    std::vector<int> before = MachineChain(li, l.current.state);
    const std::vector<int> after = MachineChain(li, l.next.state);
    for (int m : after)
        if (std::find(before.begin(), before.end(), m) == before.end()) before.push_back(m);
    listener.StateExit(li, l.current.state, Info(li, l.current));
    ChangeMachines(li, before, after, true, listener);
    // The whole record moves over, so the state keeps its time, and if it has not yet played, an
    // event at its start can still fire.
    l.current = l.next;
    l.next = {};
    l.inTransition = false;
    l.transitionElapsed = l.transitionDuration = 0;
}

// Reports the events crossed in this step in playing order. The start of the step is left out and
// its end included, so an event at 0.5 fires in a step from 0.4 to 0.5 and not again from 0.5 to
// 0.6. A fresh state includes its start too.
void AnimatorPlayback::FireEvents(int li, Playing& p, float from, float to,
                                  PlaybackListener& listener) {
    const bool inclusive = p.fresh;
    // Cleared before the early return, so that a state without events also stops being fresh after
    // its first step.
    p.fresh = false;
    const AnimatorState& state = *compiled_->layers[li].states[p.state].source;
    if (state.events.empty()) return;
    struct Hit {
        double when;  // ordering key: time of the first crossing in playing direction
        double loop;
        size_t index;
    };
    std::vector<Hit> hits;
    const double a = from, b = to;
    for (size_t i = 0; i < state.events.size(); ++i) {
        const double e = MathUtil::Clamp01(state.events[i].time);
        if (b >= a) {
            if (state.loop) {
                // Finds the first loop in which the event is crossed; each event is listed at most
                // once per step. For an event at 0.2 and a step from 0.9 to 1.3, ceil(0.7) is 1,
                // so it fires at 1.2. Loops before time 0 are left out.
                double k = std::max(0.0, std::ceil(a - e));
                if (k + e < a || (!inclusive && k + e <= a)) k += 1;
                if (k + e <= b) hits.push_back({k + e, k, i});
            } else if ((inclusive ? a <= e : a < e) && e <= b) {
                hits.push_back({e, 0, i});
            }
        } else {
            if (state.loop) {
                // The mirror image for backward play. Times and loops are stored negated, so one
                // ascending sort fits both directions: from 1.1 down to 0.7, an event at 0 has key
                // -1 and comes before one at 0.9 with key -0.9.
                double k = std::floor(a - e);
                if (k + e > a || (!inclusive && k + e >= a)) k -= 1;
                if (k + e >= b) hits.push_back({-(k + e), -k, i});
            } else if ((inclusive ? e <= a : e < a) && e >= b) {
                hits.push_back({-e, 0, i});
            }
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
        if (x.when != y.when) return x.when < y.when;
        // The end of one loop and the start of the next fall on the same time: an event at 1 in
        // loop 0 and one at 0 in loop 1 both have key 1, and the earlier loop goes first.
        if (x.loop != y.loop) return x.loop < y.loop;
        return x.index < y.index;
    });
    // Copies, since a handler may change the list.
    std::vector<AnimationEvent> due;
    due.reserve(hits.size());
    for (const Hit& h : hits) due.push_back(state.events[h.index]);
    // Taken once before the calls, so every handler of this step sees the same state info.
    const AnimatorStateInfo info = Info(li, p);
    for (const AnimationEvent& ev : due) listener.Event(li, p.state, ev, info);
}

}  // namespace engine::detail
