// Builders shared by the package tests: an overlay canvas on a 1920 x 1080 screen with an
// event system, and UI rectangles placed from the screen's centre.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace pkgtest {

constexpr Vector2 kScreen{1920.0f, 1080.0f};
constexpr Vector2 kCentre{960.0f, 540.0f};

// An overlay canvas covering the screen and an event system; returns the canvas's transform.
inline Transform* MakeHud() {
    Screen::SetResolution(1920, 1080);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* root = RectTransform::Create("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    return root->transform();
}

// A raycast-target image of `size` whose centre lies `fromCentre` pixels from the screen's.
inline Image* MakeImage(const std::string& name, Transform* parent, Vector2 size,
                        Vector2 fromCentre) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->sizeDelta(size);
    rt->anchoredPosition(fromCentre);
    return rt->gameObject()->AddComponent<Image>();
}

}  // namespace pkgtest
