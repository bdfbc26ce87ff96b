// Two-component float vector (screen and UI positions, joystick axes).
// Depends on MathUtil.
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"

// Defines a two-float value type with its arithmetic, approximate equality and shared constants.
// Short operations are inline, while longer ones are declared here and defined out of line.
// Vector3 is merely named at this point, which is enough to declare the converting constructor;
// its body follows the full Vector3 definition, so code that uses the conversion must include that
// header too.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as an implicit conversion from a 3D vector does.
    constexpr Vector2(const Vector3& v);

    // Declared without values because the class is still incomplete here; the inline constexpr
    // definitions at the end supply them.
    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // Index 0 gives x; other values give y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }
    void Set(float nx, float ny) { x = nx, y = ny; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared limit, as in 25 against 5 * 5 for (3, 4).
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
    // Vectors no longer than 1e-5 become zero instead of being scaled up.
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) {
        return {MathUtil::Min(a.x, b.x), MathUtil::Min(a.y, b.y)};
    }
    static Vector2 Max(Vector2 a, Vector2 b) {
        return {MathUtil::Max(a.x, b.x), MathUtil::Max(a.y, b.y)};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to);
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // currentVelocity is both input and output: keep it between calls and pass it back, since the
    // next step starts from it.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // The infinite default for maxSpeed disables the speed cap; the time step comes from
    // DefaultDeltaTime.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed = MathUtil::Infinity);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
// Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
inline Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Equal when closer than 1e-5 (the engine's approximate vector equality).
inline bool operator==(Vector2 a, Vector2 b) {
    // Compares squared lengths to avoid the root. Closeness does not chain: a can equal b and b
    // equal c while a differs from c.
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{MathUtil::Infinity, MathUtil::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{MathUtil::NegativeInfinity,
                                                   MathUtil::NegativeInfinity};
