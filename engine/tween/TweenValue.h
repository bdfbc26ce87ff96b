// Arithmetic the value tweens need per value type (interpolate, add, distance, round).
// Depends on engine/math (vectors, quaternion, colour).
#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Left undefined here, so a Tweener of a type without a specialisation does not compile. Tweener
// relies on Sub and Add being inverses: it stores Sub(end, start) as the change, and for
// incremental loops adds Scale(change, cycle) to both ends.
template <class T>
struct TweenValue;  // specialised per tweenable type

template <>
struct TweenValue<float> {
    // t is not clamped, so an ease that overshoots carries the value past its end: 0 to 10 at t =
    // 1.1 gives 11.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float k) { return a * k; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static float Round(float a) { return std::round(a); }
};

template <>
struct TweenValue<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, float k) { return a * k; }
    // Narrowed to float because Tweener::SpeedDistance returns float for every value type.
    static float Distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
    static double Round(double a) { return std::round(a); }
};

// Integers move through the real numbers and land on the nearest whole number.
template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        // Widening b to double before subtracting keeps the difference of two far-apart integers
        // from overflowing. From 0 to 10 at t = 0.25 the value is 2.5, which lands on 3.
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float k) {
        // Computed in double because float cannot hold every int above 2^24 exactly.
        return static_cast<int>(std::lround(a * static_cast<double>(k)));
    }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
    static int Round(int a) { return a; }
};

// Shared by the vector types. V must offer LerpUnclamped, Distance, the arithmetic operators and
// access by index.
template <class V>
struct TweenVectorValue {
    static V Lerp(const V& a, const V& b, float t) { return V::LerpUnclamped(a, b, t); }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Sub(const V& a, const V& b) { return a - b; }
    static V Scale(const V& a, float k) { return a * k; }
    static float Distance(const V& a, const V& b) { return V::Distance(a, b); }
    static V Round(V a) {
        // The component count comes from the size of V, so V may hold nothing but floats: 12 bytes
        // make 3 components. An extra member would be indexed as if it were a component.
        for (int i = 0; i < static_cast<int>(sizeof(V) / sizeof(float)); ++i)
            a[i] = std::round(a[i]);
        return a;
    }
};

template <>
struct TweenValue<Vector2> : TweenVectorValue<Vector2> {};
template <>
struct TweenValue<Vector3> : TweenVectorValue<Vector3> {};
template <>
struct TweenValue<Vector4> : TweenVectorValue<Vector4> {};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return Color::LerpUnclamped(a, b, t);
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Sub(const Color& a, const Color& b) { return a - b; }
    static Color Scale(const Color& a, float k) { return a * k; }
    static float Distance(const Color& a, const Color& b) {
        return Vector4::Distance(static_cast<Vector4>(a), static_cast<Vector4>(b));
    }
    // Returns the colour unchanged, so SetSnapping has no effect on colour tweens.
    static Color Round(const Color& a) { return a; }
};

// Rotations compose: "adding" b to a turns a further by b; the change scales by its angle.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Sub(const Quaternion& a, const Quaternion& b) {
        // The order matters, as rotations do not commute. Add(b, Sub(a, b)) is b * Inverse(b) * a,
        // which gives a back; with the factors swapped, Add would no longer undo Sub.
        return Quaternion::Inverse(b) * a;
    }
    static Quaternion Scale(const Quaternion& a, float k) {
        float angle = 0.0f;
        Vector3 axis;
        // Scaling the angle about a fixed axis repeats the turn: a quarter turn scaled by 3 is
        // three quarters of a turn. Multiplying the four components would not do that.
        a.ToAngleAxis(angle, axis);
        return Quaternion::AngleAxis(angle * k, axis);
    }
    static float Distance(const Quaternion& a, const Quaternion& b) {
        return Quaternion::Angle(a, b);
    }
    static Quaternion Round(const Quaternion& a) { return a; }
};
