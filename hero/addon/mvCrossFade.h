// Animation records of the add-on: a cross-fade description (mvCrossFadeData, played by
// mvCrossFadeExtension) and a match-target window (mvMatchTarget, mvMatchTargetTime).
// Depends on engine/anim (Animator) and engine/runtime (Transform, Ref).
#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class Animator;

namespace com::torvane::games {

struct mvCrossFadeData {
    std::string stateName;
    int layer = 0;
    float timeOffset = 0.0f;
    float transitionDuration = 0.0f;
};

struct mvMatchTargetTime {
    float start = 0.0f;
    float end = 0.0f;

    mvMatchTargetTime() = default;
    mvMatchTargetTime(float start, float end) : start(start), end(end) {}
    mvMatchTargetTime(const mvMatchTargetTime& other) = default;
    mvMatchTargetTime& operator=(const mvMatchTargetTime& other) = default;
};

struct mvMatchTarget {
    std::string animation;
    Ref<Transform> matchTarget;
    mvMatchTargetTime matchTime{0.0f, 0.9f};

    mvMatchTarget() = default;
    explicit mvMatchTarget(std::string animation) : animation(std::move(animation)) {}
};

class mvCrossFadeExtension {
public:
    // Blends into data.stateName on data.layer over data.transitionDuration, starting at
    // data.timeOffset: in lengths of the playing state (CrossFade) or in seconds
    // (CrossFadeInFixedTime). Nothing without an animator.
    static void CrossFade(Animator* animator, const mvCrossFadeData& data);
    static void CrossFadeInFixedTime(Animator* animator, const mvCrossFadeData& data);
};

}  // namespace com::torvane::games
