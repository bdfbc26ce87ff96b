// Small builders and a recorder for the UI tests: overlay canvases on a 1920 x 1080 screen,
// rectangles, buttons, and a component that logs every pointer event it receives.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Logs "<object>:<event>" for every pointer event.
class Recorder : public ScriptComponent,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public InitializePotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
public:
    Vector2 dragged;  // sum of the drag deltas
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Add("init"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData& e) override {
        dragged += e.delta;
        Add("drag");
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnScroll(PointerEventData&) override { Add("scroll"); }

private:
    void Add(const std::string& what) { Log().push_back(gameObject()->name() + ":" + what); }
};

// Presses and clicks only (no drag handler), as a plain button has.
class PressRecorder : public ScriptComponent,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }

private:
    void Add(const std::string& what) { Log().push_back(gameObject()->name() + ":" + what); }
};

// Only clicks: a parent that would catch a click bubbling past a button.
class ClickRecorder : public ScriptComponent, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override {
        Log().push_back(gameObject()->name() + ":click");
    }
};

inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    RectTransform* rt = RectTransform::Create(name);
    Canvas* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    return canvas;
}

inline EventSystem* MakeEventSystem() {
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

// A rectangle of `size` whose centre sits `position` from its parent's centre.
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size,
                               Vector2 position = {}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->sizeDelta(size);
    rt->anchoredPosition(position);
    return rt;
}

inline Image* MakeImage(const std::string& name, Transform* parent, Vector2 size,
                        Vector2 position = {}) {
    return MakeRect(name, parent, size, position)->gameObject()->AddComponent<Image>();
}

inline Button* MakeButton(const std::string& name, Transform* parent, Vector2 size,
                          Vector2 position = {}) {
    return MakeImage(name, parent, size, position)->gameObject()->AddComponent<Button>();
}

}  // namespace uitest
