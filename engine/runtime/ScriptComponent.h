// ScriptComponent: the base of game components. Frame callbacks (Start, Update, FixedUpdate,
// LateUpdate), the callbacks later modules dispatch (contacts, triggers, animator, application
// pause and quit), routines and named delayed calls. Depends on Behaviour and Coroutine.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Coroutine.h"

struct Collision;
class Collider;

class ScriptComponent : public Behaviour {
public:
    ~ScriptComponent() override;

    // Start runs once, before the component's first frame update (and first fixed update), in a
    // later step than the code that created the component. Frame callbacks run only while the
    // component is enabled on an active object. A class that does not override Update,
    // FixedUpdate or LateUpdate costs nothing in that phase; an override must not call the
    // empty ScriptComponent version.
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    // Root motion: an override takes it over from the animator (the base only counts its calls).
    virtual void OnAnimatorMove();
    virtual void OnAnimatorIK(int layerIndex) {}
    // true when the app goes to the background, false when it returns (and once at start-up).
    virtual void OnApplicationPause(bool pauseStatus) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine's first step at once and the rest on later steps; it ends when it
    // returns, when stopped, when this component is destroyed or when its object becomes
    // inactive (not when the component is disabled). On an inactive object nothing starts and
    // an error line is logged; the handle is then empty.
    Coroutine StartRoutine(Routine routine);
    // Stops the routine at once (at its next suspension when it is the one running now).
    // Stopping an empty, finished or foreign handle does nothing.
    void StopRoutine(const Coroutine& routine);
    void StopAllRoutines();

    // Named delayed calls on scaled time, looked up in this class's table of named methods
    // (ClassRegistry). They go on while the object is inactive or the component disabled;
    // CancelInvoke or destroying the component ends them.
    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

protected:
    ScriptComponent() = default;
};

namespace engine::detail {
// Counts calls of the base OnAnimatorMove, so the animator can tell whether a component
// overrides it (a call that does not count was overridden).
struct AnimatorMoveProbe {
    static inline int defaultCalls = 0;
};
}  // namespace engine::detail
