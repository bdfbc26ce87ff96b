// Three stand-alone components for layouts: a link that opens an address in the browser, a
// model viewer turned by dragging (the scroll wheel zooms its camera), and a damped spring on
// one value. Depends on the engine.
#pragma once

#include <string>

#include "engine/camera/Camera.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/EventHandlers.h"

class GotoUrl : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<GotoUrl>& c);
    void GoTuUrl(const std::string& url);
};

class RotateAround : public ScriptComponent,
                     public PointerDownHandler,
                     public DragHandler,
                     public PointerUpHandler {
public:
    float rate = 1.0f;
    Ref<Camera> cam;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    bool held_ = false;
};

class Spring : public ScriptComponent {
public:
    float strength = 0.0f;
    float damper = 0.0f;
    float target = 0.0f;
    float velocity = 0.0f;
    float value = 0.0f;

    // One step of dt seconds.
    void Step(float dt);
    void Reset();
};
