/*
 * Drives one object's animation from a controller: parameter and state requests go to the playback
 * object, and each update steps it and then acts on the result. During the step, playback calls
 * back into this class, which passes state changes and animation events on to game code. Root
 * motion is computed next, offered to scripts, and applied here unless one of them takes it over;
 * target matching comes last. The updating_ flag spans all of this, blocking nested updates and
 * holding back a controller change until the end. Compiled indexes of layers, states and machines
 * are shared with the behaviour lists.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <any>
#include <cmath>

#include "engine/anim/AnimatorModule.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/system/Debug.h"
#include "engine/system/Guarded.h"

using engine::detail::AnimatorModule;
using engine::detail::ParameterStatus;

namespace engine::detail {

namespace {
// Shared by all animators. While it is null, MoveBy writes to the transform itself.
RootMotionBodyMover g_bodyMover = nullptr;
}

void SetRootMotionBodyMover(RootMotionBodyMover mover) {
    g_bodyMover = mover;
}

}  // namespace engine::detail

namespace {
std::string NameOf(const StateMachineBehaviour& b) {
    return engine::detail::NameOfType(typeid(b));
}
std::string NameOf(const Component& c) {
    return ClassRegistry::ShortName(c);
}

// Runs game code of a callback; an exception becomes an error line and the update goes on.
// Names are only built for the error line.
template <class T, class F>
void Guarded(const T& target, const char* callback, const GameObject* object, F&& f) {
    RunGuarded([&] { return CallbackOf(NameOf(target), callback, object ? object->name() : ""); },
               std::forward<F>(f));
}
}  // namespace

Animator::Animator() = default;

// OnDisable clears registered_, so this removal matters only when the animator is destroyed while
// still enabled; the module would otherwise keep a dangling pointer.
Animator::~Animator() {
    if (registered_) AnimatorModule::Remove(this);
}

std::string Animator::Describe() const {
    return gameObject() ? gameObject()->name() : std::string("(no object)");
}

// The key, not the text, decides what counts as a repeat. The set survives a controller change, so
// a warning given for the old controller is not given again under the same key.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) Debug::LogWarning(text);
}

// Turns the status of a parameter access into a warning. Callers that only have a hash pass an
// empty name. The missing controller is handled first because the code below reads controller_ and
// because one warning then covers all parameters.
void Animator::Report(ParameterStatus status, int id, std::string_view name,
                      const char* kind) const {
    if (status == ParameterStatus::Ok) return;
    if (!controller_) {
        WarnOnce("nocontroller", fmt::format("Animator on '{}' has no controller; parameters "
                                             "and states are not available.",
                                             Describe()));
        return;
    }
    std::string shown = name.empty() ? fmt::format("with hash {}", id) : fmt::format("'{}'", name);
    // Tries to recover a readable name from the hash; with no match the message shows the hash
    // itself.
    if (name.empty()) {
        for (const auto& p : controller_->parameters())
            if (p.nameHash() == id) shown = "'" + p.name + "'";
    }
    if (status == ParameterStatus::Missing) {
        WarnOnce(fmt::format("param:{}", id),
                 fmt::format("Animator on '{}': controller '{}' has no parameter {}.", Describe(),
                             controller_->name, shown));
    } else {
        // The kind is part of the key, so one parameter misused both as a float and as a bool is
        // reported once for each.
        WarnOnce(fmt::format("type:{}:{}", id, kind),
                 fmt::format("Animator on '{}': parameter {} is not {}.", Describe(), shown, kind));
    }
}

// A change made from a callback waits, because applying it at once would clear the behaviour lists
// that the running update is walking through. If several arrive in one update the last one wins.
// The separate flag lets a null controller, meaning removal, be deferred as well.
void Animator::runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (updating_) {
        pendingController_ = std::move(controller);
        controllerPending_ = true;
        return;
    }
    controller_ = std::move(controller);
    ApplyController();
}

// Starts over with the current controller: playback is bound to it, target matching and pending
// motion are dropped, and each state and machine gets its own new behaviour objects. A null
// controller ends with empty lists.
void Animator::ApplyController() {
    playback_.Bind(controller_);
    behaviours_.clear();
    match_ = {};
    deltaPosition_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    // True means there is nothing to apply, so a call to ApplyBuiltinRootMotion before the next
    // computed step does nothing.
    rootMotionApplied_ = true;
    const engine::detail::CompiledController* compiled = playback_.compiled();
    if (!compiled) return;
    for (const auto& layer : compiled->layers) {
        Behaviours b;
        auto instantiate = [](const std::vector<StateMachineBehaviourPrototype>& protos) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            // Cloned for this animator, so data a behaviour keeps in its fields is not shared with
            // other animators that use the same controller.
            for (const auto& p : protos) list.push_back(p.clone(*p.prototype));
            return list;
        };
        // Lists are pushed in compiled order, even when empty, so that
        // behaviours_[layer].states[i] belongs to compiled state i. ForStateBehaviours and
        // NotifyMachine index by this without searching.
        for (const auto& s : layer.states) b.states.push_back(instantiate(s.source->behaviours()));
        for (const auto& m : layer.machines)
            b.machines.push_back(instantiate(m.source->behaviours()));
        behaviours_.push_back(std::move(b));
    }
}

// The parameter setters and getters share this pattern: a name is hashed, playback does the work
// and returns a status, and Report turns a failure into a warning. Callers that run every frame
// can hash the name once and use the int overloads.
void Animator::SetFloat(std::string_view name, float value) {
    const int id = StringToHash(name);
    Report(playback_.SetFloat(id, value), id, name, "a float");
}
void Animator::SetFloat(int id, float value) {
    Report(playback_.SetFloat(id, value), id, {}, "a float");
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    const int id = StringToHash(name);
    Report(playback_.SetFloat(id, value, dampTime, deltaTime), id, name, "a float");
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Report(playback_.SetFloat(id, value, dampTime, deltaTime), id, {}, "a float");
}
void Animator::SetInteger(std::string_view name, int value) {
    const int id = StringToHash(name);
    Report(playback_.SetInteger(id, value), id, name, "an int");
}
void Animator::SetInteger(int id, int value) {
    Report(playback_.SetInteger(id, value), id, {}, "an int");
}
void Animator::SetBool(std::string_view name, bool value) {
    const int id = StringToHash(name);
    Report(playback_.SetBool(id, value), id, name, "a bool");
}
void Animator::SetBool(int id, bool value) {
    Report(playback_.SetBool(id, value), id, {}, "a bool");
}
void Animator::SetTrigger(std::string_view name) {
    const int id = StringToHash(name);
    Report(playback_.SetTrigger(id, true), id, name, "a trigger");
}
void Animator::SetTrigger(int id) {
    Report(playback_.SetTrigger(id, true), id, {}, "a trigger");
}
// Goes through the same playback call as SetTrigger with false, so a wrong name or type is
// reported in the same way.
void Animator::ResetTrigger(std::string_view name) {
    const int id = StringToHash(name);
    Report(playback_.SetTrigger(id, false), id, name, "a trigger");
}
void Animator::ResetTrigger(int id) {
    Report(playback_.SetTrigger(id, false), id, {}, "a trigger");
}
float Animator::GetFloat(std::string_view name) const {
    // The starting zero is what the caller gets when the lookup writes no value.
    float v = 0;
    const int id = StringToHash(name);
    Report(playback_.GetFloat(id, v), id, name, "a float");
    return v;
}
float Animator::GetFloat(int id) const {
    float v = 0;
    Report(playback_.GetFloat(id, v), id, {}, "a float");
    return v;
}
int Animator::GetInteger(std::string_view name) const {
    int v = 0;
    const int id = StringToHash(name);
    Report(playback_.GetInteger(id, v), id, name, "an int");
    return v;
}
int Animator::GetInteger(int id) const {
    int v = 0;
    Report(playback_.GetInteger(id, v), id, {}, "an int");
    return v;
}
bool Animator::GetBool(std::string_view name) const {
    bool v = false;
    const int id = StringToHash(name);
    Report(playback_.GetBool(id, v), id, name, "a bool");
    return v;
}
bool Animator::GetBool(int id) const {
    bool v = false;
    Report(playback_.GetBool(id, v), id, {}, "a bool");
    return v;
}

int Animator::parameterCount() const {
    return playback_.compiled() ? static_cast<int>(playback_.compiled()->parameters.size()) : 0;
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    return playback_.compiled() ? playback_.compiled()->parameters
                                : std::vector<AnimatorControllerParameter>{};
}

// Unlike parameter errors, a failed Play warns on each call. A negative layer is left out of the
// message because no particular layer was asked for.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!playback_.Play(StringToHash(stateName), layer, normalizedTime))
        Debug::LogWarning("Animator on '{}': no state '{}' to play{}.", Describe(), stateName,
                          layer >= 0 ? fmt::format(" on layer {}", layer) : std::string());
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!playback_.Play(stateNameHash, layer, normalizedTime))
        Debug::LogWarning("Animator on '{}': no state with hash {} to play{}.", Describe(),
                          stateNameHash,
                          layer >= 0 ? fmt::format(" on layer {}", layer) : std::string());
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset) {
    if (!playback_.CrossFade(StringToHash(stateName), layer, duration, false, offset, false))
        Debug::LogWarning("Animator on '{}': no state '{}' to cross-fade to.", Describe(),
                          stateName);
}

void Animator::CrossFade(int stateHash, float duration, int layer, float offset) {
    if (!playback_.CrossFade(stateHash, layer, duration, false, offset, false))
        Debug::LogWarning("Animator on '{}': no state with hash {} to cross-fade to.", Describe(),
                          stateHash);
}

// Differs from CrossFade only in passing true for the flags that follow the duration and the
// offset.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float duration, int layer,
                                    float offset) {
    if (!playback_.CrossFade(StringToHash(stateName), layer, duration, true, offset, true))
        Debug::LogWarning("Animator on '{}': no state '{}' to cross-fade to.", Describe(),
                          stateName);
}

void Animator::CrossFadeInFixedTime(int stateHash, float duration, int layer, float offset) {
    if (!playback_.CrossFade(stateHash, layer, duration, true, offset, true))
        Debug::LogWarning("Animator on '{}': no state with hash {} to cross-fade to.", Describe(),
                          stateHash);
}

// Guards the layer queries, whose callers return an empty or zero result on false. The key holds
// both the caller and the index, so polling a wrong layer each frame logs once per query and
// layer.
bool Animator::CheckLayer(int layerIndex, const char* what) const {
    if (layerIndex >= 0 && layerIndex < playback_.layerCount()) return true;
    WarnOnce(fmt::format("layer:{}:{}", what, layerIndex),
             fmt::format("Animator on '{}': {} asked for layer {}, which does not exist.",
                         Describe(), what, layerIndex));
    return false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex, "GetCurrentAnimatorStateInfo")) return {};
    return playback_.CurrentInfo(layerIndex);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex, "GetNextAnimatorStateInfo")) return {};
    return playback_.NextInfo(layerIndex);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex, "GetAnimatorTransitionInfo")) return {};
    return playback_.TransitionInfo(layerIndex);
}

bool Animator::IsInTransition(int layerIndex) const {
    if (!CheckLayer(layerIndex, "IsInTransition")) return false;
    return playback_.IsInTransition(layerIndex);
}

bool Animator::HasState(int layerIndex, int stateID) const {
    return playback_.HasState(layerIndex, stateID);
}

int Animator::layerCount() const {
    return playback_.layerCount();
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (!CheckLayer(layerIndex, "GetLayerName")) return {};
    return playback_.compiled()->layers[layerIndex].source->name();
}

// Without a controller the layer count is taken from playback before compiled() is touched, and an
// unknown name gives -1.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (playback_.compiled()->layers[i].source->name() == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (!CheckLayer(layerIndex, "GetLayerWeight")) return 0;
    return playback_.GetLayerWeight(layerIndex);
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (!CheckLayer(layerIndex, "SetLayerWeight")) return;
    playback_.SetLayerWeight(layerIndex, weight);
}

void Animator::updateMode(AnimatorUpdateMode mode) {
    updateMode_ = mode;
}

// Returns playback to its start and drops a running target match, but keeps the behaviour objects
// and the data in them, unlike ApplyController.
void Animator::Rebind() {
    playback_.Reset();
    match_ = {};
}

void Animator::OnEnable() {
    AnimatorModule::Add(this);
    registered_ = true;
}

// Leaves the module's list, so per-frame updates stop. Unless keepStateOnDisable_ is set, the
// animator also begins from its initial state when it is enabled again.
void Animator::OnDisable() {
    AnimatorModule::Remove(this);
    registered_ = false;
    if (!keepStateOnDisable_) Rebind();
}

void Animator::SetBoneTransform(HumanBone bone, Transform* boneTransform) {
    const int i = static_cast<int>(bone);
    // LastBone marks the end of the array and is not a bone, so it is refused like any larger
    // value.
    if (i < 0 || i >= static_cast<int>(HumanBone::LastBone)) {
        Debug::LogError("Animator on '{}': {} is not a bone.", Describe(), i);
        return;
    }
    bones_[i] = boneTransform;
}

Transform* Animator::GetBoneTransform(HumanBone bone) const {
    const int i = static_cast<int>(bone);
    // BoneOf returns LastBone for the root, so this null result is also how target matching learns
    // to use the object's own transform.
    if (i < 0 || i >= static_cast<int>(HumanBone::LastBone)) return nullptr;
    return bones_[i].get();
}

bool Animator::isHuman() const {
    for (const auto& b : bones_)
        if (b.alive()) return true;
    return false;
}

// Steps the animator by hand, even while it is disabled; ModuleUpdate requires it to be active.
// Both scale time by speed_, so 0.02 seconds at speed 2 advances 0.04.
void Animator::Update(float deltaTime) {
    Evaluate(deltaTime * speed_);
}

void Animator::ModuleUpdate(float deltaTime) {
    if (!isActiveAndEnabled()) return;
    Evaluate(deltaTime * speed_);
}

// Runs one whole update in a fixed order: playback and its callbacks, root motion, move and IK
// callbacks, then target matching. A call from inside one of those callbacks is ignored with a
// warning, since playback is still in the middle of its step.
void Animator::Evaluate(float deltaTime) {
    if (updating_) {
        WarnOnce("nested", fmt::format("Animator on '{}' was asked to update from inside its own "
                                       "update; ignored.",
                                       Describe()));
        return;
    }
    // Cleared before the early return, so an animator without a controller reports no motion
    // instead of that of its last step.
    deltaPosition_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    rootMotionApplied_ = true;
    if (!controller_ || !gameObject()) return;
    updating_ = true;
    lastDeltaTime_ = deltaTime;
    // Separates an animator that was already disabled and is stepped by hand, which must run to
    // the end, from one that a callback disabled during this step.
    const bool wasLive = isActiveAndEnabled();
    playback_.Step(deltaTime, *this);
    // A handler that disabled the animator (or its object) ends the update here.
    if (!wasLive || isActiveAndEnabled()) {
        ComputeRootMotion();
        RunMoveAndIK();
        StepMatchTarget();
    }
    updating_ = false;
    // Done after updating_ is cleared and the rest of the step is finished, so the whole update
    // has seen a single controller.
    if (controllerPending_) {
        controllerPending_ = false;
        controller_ = std::move(pendingController_);
        ApplyController();
    }
}

// Sums what each state played on the first layer contributed, by seconds played and weight. For
// example, a velocity of 2 over 0.5 seconds at weight 0.75 and a velocity of 4 over 0.5 seconds at
// weight 0.25 move 0.75 + 0.5 = 1.25. The result is only stored here; RunMoveAndIK decides whether
// it is applied.
void Animator::ComputeRootMotion() {
    const auto* compiled = playback_.compiled();
    if (!compiled) return;
    Vector3 move, turn;
    for (const auto& m : playback_.lastMotion()) {
        if (m.layer != 0) continue;  // root motion comes from the first layer
        const AnimatorState& s = *compiled->layers[0].states[m.state].source;
        move += s.rootVelocity * (m.clipSeconds * m.weight);
        turn += s.rootAngularVelocity * (m.clipSeconds * m.weight);
    }
    // Along an arc the mean heading of the step is the heading half way through it.
    deltaRotation_ = Quaternion::Euler(turn);
    // The object's rotation turns the step from its own space into world space. With a turn of 90
    // degrees in this step, the movement is first rotated by 45.
    deltaPosition_ = transform()->rotation() * (Quaternion::Euler(turn * 0.5f) * move);
    rootMotionApplied_ = false;
}

// Visits the behaviours of the state first, then those of its machine and of each enclosing
// machine outward until the parent index is negative. An invalid layer or a negative state visits
// nothing.
template <class F>
void Animator::ForStateBehaviours(int layer, int state, F&& f) {
    if (layer < 0 || layer >= static_cast<int>(behaviours_.size()) || state < 0) return;
    const Behaviours& b = behaviours_[layer];
    for (const auto& sb : b.states[state]) f(sb.get());
    const auto& cl = playback_.compiled()->layers[layer];
    for (int m = cl.states[state].machine; m >= 0; m = cl.machines[m].parent)
        for (const auto& mb : b.machines[m]) f(mb.get());
}

// Offers the computed root motion to state behaviours and then to the object's scripts, and
// applies it here if nobody took it over. The OnStateIK pass comes afterwards, so it sees the
// object at its new place.
void Animator::RunMoveAndIK() {
    const auto* compiled = playback_.compiled();
    if (!compiled) return;
    const AnimatorControllerView controller(this);
    bool takenOver = false;
    for (int li = 0; li < playback_.layerCount(); ++li) {
        // The second round covers the state being blended in during a transition; a negative index
        // means there is none.
        for (int which = 0; which < 2; ++which) {
            const int s = which == 0 ? playback_.CurrentState(li) : playback_.NextState(li);
            if (s < 0) continue;
            const AnimatorStateInfo info =
                which == 0 ? playback_.CurrentInfo(li) : playback_.NextInfo(li);
            ForStateBehaviours(li, s, [&](StateMachineBehaviour* b) {
                int& probe = engine::detail::StateMoveProbe::defaultCalls;
                // The counter is global, so its value is saved and put back; an update of another
                // animator started inside the callback then leaves this count intact.
                const int saved = probe;
                probe = 0;
                Guarded(*b, "OnStateMove", gameObject(), [&] {
                    b->OnStateMove(this, info, li);
                    b->OnStateMove(this, info, li, controller);
                });
                // Both overloads were called, so fewer than two default calls means that at least
                // one was overridden without running the default, and that behaviour now owns the
                // root motion.
                if (probe < 2) takenOver = true;
                probe = saved;
            });
        }
    }
    // The scripts as they stand now, in a list kept between frames (a nested run, from what a
    // script sets off, takes a list of its own).
    std::vector<Ref<ScriptComponent>> components = std::move(moveScripts_);
    components.clear();
    GameObject* g = gameObject();
    for (int i = 0; i < g->componentCount(); ++i)
        if (auto* c = GameObject::As<ScriptComponent>(g->GetComponentAt(i)))
            components.emplace_back(c);
    for (const auto& c : components) {
        // An earlier callback in this loop may have destroyed or disabled a script, so each is
        // checked right before its turn.
        if (!c || !c->isActiveAndEnabled()) continue;
        int& probe = engine::detail::AnimatorMoveProbe::defaultCalls;
        const int saved = probe;
        probe = 0;
        Guarded(*c, "OnAnimatorMove", gameObject(), [&] { c->OnAnimatorMove(); });
        // One script that does not reach the default is enough to stop the built-in motion for the
        // whole object. A script that throws before reaching it counts too.
        if (probe == 0) takenOver = true;
        probe = saved;
    }
    components.clear();
    moveScripts_ = std::move(components);
    if (!takenOver && applyRootMotion_) ApplyBuiltinRootMotion();

    for (int li = 0; li < playback_.layerCount(); ++li) {
        if (!compiled->layers[li].source->iKPass) continue;
        for (int which = 0; which < 2; ++which) {
            const int s = which == 0 ? playback_.CurrentState(li) : playback_.NextState(li);
            if (s < 0) continue;
            const AnimatorStateInfo info =
                which == 0 ? playback_.CurrentInfo(li) : playback_.NextInfo(li);
            NotifyState("OnStateIK", &StateMachineBehaviour::OnStateIK,
                        &StateMachineBehaviour::OnStateIK, li, s, info);
        }
        for (const auto& c : components)
            if (c && c->isActiveAndEnabled())
                Guarded(*c, "OnAnimatorIK", gameObject(), [&] { c->OnAnimatorIK(li); });
    }
}

// Applies the motion of a step at most once. The flag is set before moving, so a call made again
// from inside the mover finds nothing left to do.
void Animator::ApplyBuiltinRootMotion() {
    if (rootMotionApplied_) return;
    rootMotionApplied_ = true;
    MoveBy(deltaPosition_, deltaRotation_);
}

// A body mover that returns true has done the move, and the transform is then left alone.
// Otherwise the delta is added in world space, while the rotation is multiplied on the right and
// so turns about the object's own axes.
void Animator::MoveBy(const Vector3& delta, const Quaternion& rotation) {
    GameObject* go = gameObject();
    if (!go) return;
    if (engine::detail::g_bodyMover &&
        engine::detail::g_bodyMover(*go, delta, rotation, lastDeltaTime_,
                                    updateMode_ == AnimatorUpdateMode::AnimatePhysics))
        return;
    Transform* t = transform();
    t->position(t->position() + delta);
    t->rotation(t->rotation() * rotation);
}

// Starts pulling a body part towards a target between two normalized times of the current state.
// The request is dropped without a message when there is no layer, when the first layer is in a
// transition, or when the end time has already passed.
void Animator::MatchTarget(const Vector3& matchPosition, const Quaternion& matchRotation,
                           BodyTarget targetBodyPart, const TargetMatchWeights& weightMask,
                           float startNormalizedTime, float targetNormalizedTime) {
    if (playback_.layerCount() == 0 || playback_.IsInTransition(0)) return;
    const AnimatorStateInfo info = playback_.CurrentInfo(0);
    if (info.normalizedTime >= targetNormalizedTime) return;
    match_.active = true;
    match_.position = matchPosition;
    match_.rotation = matchRotation;
    match_.target = targetBodyPart;
    match_.positionWeight = weightMask.positionXYZWeight;
    match_.rotationWeight = weightMask.rotationWeight;
    match_.start = startNormalizedTime;
    match_.end = targetNormalizedTime;
    // Remembered so that StepMatchTarget notices when the state has been left.
    match_.state = info.fullPathHash;
    match_.lastTime = info.normalizedTime;
}

namespace {
HumanBone BoneOf(BodyTarget t) {
    switch (t) {
        case BodyTarget::Body:
            return HumanBone::Hips;
        case BodyTarget::LeftFoot:
            return HumanBone::LeftFoot;
        case BodyTarget::RightFoot:
            return HumanBone::RightFoot;
        case BodyTarget::LeftHand:
            return HumanBone::LeftHand;
        case BodyTarget::RightHand:
            return HumanBone::RightHand;
        // The root has no bone of its own; the LastBone result makes the lookup return null.
        case BodyTarget::Root:
            break;
    }
    return HumanBone::LastBone;
}
}  // namespace

// Completing jumps the rest of the way: with the end moved to the start, the remaining span is
// zero or less and StepMatchTarget uses a share of 1. Without completeMatch the object stays where
// the match had brought it.
void Animator::InterruptMatchTarget(bool completeMatch) {
    if (!match_.active) return;
    if (completeMatch) {
        match_.end = match_.start;  // the whole remaining correction at once
        StepMatchTarget();
    }
    match_.active = false;
}

void Animator::StepMatchTarget() {
    if (!match_.active) return;
    const AnimatorStateInfo info =
        playback_.layerCount() ? playback_.CurrentInfo(0) : AnimatorStateInfo{};
    const bool sameState = info.fullPathHash == match_.state;
    // Leaving the state counts as reaching the end, so the rest of the correction is made in this
    // update.
    const float now = sameState ? info.normalizedTime : match_.end;
    if (now < match_.start && match_.end > match_.start) {
        match_.lastTime = now;
        return;
    }
    Transform* t = transform();
    Transform* part = GetBoneTransform(BoneOf(match_.target));
    auto partPosition = [&] { return part ? part->position() : t->position(); };
    if (!match_.started) {
        // The weights say how much of the way to the target the part goes.
        match_.started = true;
        const Vector3 at = partPosition();
        // Weights work per axis: a part at 2 with its target at 6 and a weight of 0.5 gets the
        // goal 4.
        match_.goal = at + Vector3::Scale(match_.position - at, match_.positionWeight);
        match_.goalRotation = Quaternion::Slerp(t->rotation(), match_.rotation,
                                                std::clamp(match_.rotationWeight, 0.0f, 1.0f));
    }
    // The share of the remaining correction that this update covers.
    const float from = std::max(match_.lastTime, match_.start);
    const float span = match_.end - from;
    const float share =
        span <= 0 || now >= match_.end ? 1.0f : std::clamp((now - from) / span, 0.0f, 1.0f);
    // The whole object is shifted by the part's gap, because the part moves along with it. A hand
    // 2 short of its goal at a share of 0.5 moves the object by 1.
    t->position(t->position() + (match_.goal - partPosition()) * share);
    t->rotation(Quaternion::Slerp(t->rotation(), match_.goalRotation, share));
    match_.lastTime = now;
    if (now >= match_.end || !sameState) match_.active = false;
}

// Playback callbacks.

void Animator::NotifyState(const char* callback, StateCallback plain, StateViewCallback withView,
                           int layer, int state, const AnimatorStateInfo& info) {
    const AnimatorControllerView controller(this);
    ForStateBehaviours(layer, state, [&](StateMachineBehaviour* b) {
        // Both overloads run under one guard: if the plain one throws, the one with the controller
        // view is skipped for this behaviour, and the next behaviour still gets its call.
        Guarded(*b, callback, gameObject(), [&] {
            (b->*plain)(this, info, layer);
            (b->*withView)(this, info, layer, controller);
        });
    });
}

// Notifies only the behaviours placed on this machine, not those of enclosing ones, and passes the
// machine's full path hash in place of state info.
void Animator::NotifyMachine(const char* callback, MachineCallback plain,
                             MachineViewCallback withView, int layer, int machine) {
    const AnimatorControllerView controller(this);
    const int hash = playback_.compiled()->layers[layer].machines[machine].source->fullPathHash();
    for (const auto& b : behaviours_[layer].machines[machine]) {
        Guarded(*b, callback, gameObject(), [&] {
            (b.get()->*plain)(this, hash);
            (b.get()->*withView)(this, hash, controller);
        });
    }
}

void Animator::StateEnter(int layer, int state, const AnimatorStateInfo& info) {
    // The same overloaded name is passed twice; the parameter types StateCallback and
    // StateViewCallback select which overload each one means.
    NotifyState("OnStateEnter", &StateMachineBehaviour::OnStateEnter,
                &StateMachineBehaviour::OnStateEnter, layer, state, info);
}

void Animator::StateUpdate(int layer, int state, const AnimatorStateInfo& info) {
    NotifyState("OnStateUpdate", &StateMachineBehaviour::OnStateUpdate,
                &StateMachineBehaviour::OnStateUpdate, layer, state, info);
}

void Animator::StateExit(int layer, int state, const AnimatorStateInfo& info) {
    NotifyState("OnStateExit", &StateMachineBehaviour::OnStateExit,
                &StateMachineBehaviour::OnStateExit, layer, state, info);
}

void Animator::StateMachineEnter(int layer, int machine) {
    NotifyMachine("OnStateMachineEnter", &StateMachineBehaviour::OnStateMachineEnter,
                  &StateMachineBehaviour::OnStateMachineEnter, layer, machine);
}

void Animator::StateMachineExit(int layer, int machine) {
    NotifyMachine("OnStateMachineExit", &StateMachineBehaviour::OnStateMachineExit,
                  &StateMachineBehaviour::OnStateMachineExit, layer, machine);
}

// Delivers an animation event by calling the registered method of that name on each component of
// the object that has one. An event without a function name is ignored.
void Animator::Event(int layer, int state, const AnimationEvent& event,
                     const AnimatorStateInfo& info) {
    GameObject* go = gameObject();
    if (!go || event.functionName.empty()) return;
    std::any argument;
    switch (event.argument) {
        case AnimationEventArgument::None:
            break;
        case AnimationEventArgument::Int:
            argument = event.intParameter;
            break;
        case AnimationEventArgument::Float:
            argument = event.floatParameter;
            break;
        case AnimationEventArgument::String:
            argument = event.stringParameter;
            break;
        case AnimationEventArgument::Object:
            // std::any matches by exact type, so the pointer is stored as Object* whatever the
            // referenced class is, and a receiver has to ask for that type.
            argument = static_cast<Object*>(event.objectReferenceParameter.get());
            break;
    }
    // With no argument the method gets a null pointer, not an empty value.
    const std::any* arg = argument.has_value() ? &argument : nullptr;
    bool received = false;
    // Copied before any call, because a receiver may add or remove components; the Refs let the
    // loop skip those destroyed on the way.
    std::vector<Ref<Component>> targets;
    for (int i = 0; i < go->componentCount(); ++i) targets.emplace_back(go->GetComponentAt(i));
    for (const auto& c : targets) {
        if (!c) continue;
        const ClassInfo::Method* method = ClassRegistry::FindMethod(*c, event.functionName);
        if (!method) continue;
        // Set before the call, so a method that throws still counts as a receiver and causes no
        // second warning.
        received = true;
        Guarded(*c, method->name.c_str(), go, [&] { method->call(*c, arg); });
    }
    if (!received) {
        const auto& path = playback_.compiled()->layers[layer].states[state].source->fullPath();
        // The key holds only the function name, so the message names just the first state in which
        // it happened.
        WarnOnce("event:" + event.functionName,
                 fmt::format("Animation event '{}' of state '{}' on '{}' found no component "
                             "with a method of that name.",
                             event.functionName, path, Describe()));
    }
    (void)info;
}

// The controller side handed to state behaviours.

float AnimatorControllerView::GetFloat(int id) const {
    // The view's members forward to the animator and fall back to zero, false or an empty result
    // when it has none; the setters then do nothing.
    return animator_ ? animator_->GetFloat(id) : 0.0f;
}
int AnimatorControllerView::GetInteger(int id) const {
    return animator_ ? animator_->GetInteger(id) : 0;
}
bool AnimatorControllerView::GetBool(int id) const {
    return animator_ ? animator_->GetBool(id) : false;
}
void AnimatorControllerView::SetFloat(int id, float value) const {
    if (animator_) animator_->SetFloat(id, value);
}
void AnimatorControllerView::SetInteger(int id, int value) const {
    if (animator_) animator_->SetInteger(id, value);
}
void AnimatorControllerView::SetBool(int id, bool value) const {
    if (animator_) animator_->SetBool(id, value);
}
void AnimatorControllerView::SetTrigger(int id) const {
    if (animator_) animator_->SetTrigger(id);
}
void AnimatorControllerView::ResetTrigger(int id) const {
    if (animator_) animator_->ResetTrigger(id);
}
AnimatorStateInfo AnimatorControllerView::GetCurrentAnimatorStateInfo(int layerIndex) const {
    return animator_ ? animator_->GetCurrentAnimatorStateInfo(layerIndex) : AnimatorStateInfo{};
}
AnimatorStateInfo AnimatorControllerView::GetNextAnimatorStateInfo(int layerIndex) const {
    return animator_ ? animator_->GetNextAnimatorStateInfo(layerIndex) : AnimatorStateInfo{};
}
bool AnimatorControllerView::IsInTransition(int layerIndex) const {
    return animator_ && animator_->IsInTransition(layerIndex);
}
