// Arithmetic the value tweens need per value type (interpolate, add, distance, round).
// Depends on the standard library; math types get their traits in TweenMathValues.h.
#pragma once

#include <cmath>

template <class T>
struct TweenValue;  // specialised per tweenable type

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float k) { return a * k; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
    static float Round(float a) { return std::round(a); }
};

template <>
struct TweenValue<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, float k) { return a * k; }
    static float Distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
    static double Round(double a) { return std::round(a); }
};

// Integers move through the real numbers and land on the nearest whole number.
template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float k) {
        return static_cast<int>(std::lround(a * static_cast<double>(k)));
    }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
    static int Round(int a) { return a; }
};
