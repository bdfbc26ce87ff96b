/*
 * Implements the scalar helpers whose bodies are not in the header: rounding, clamping, angles in
 * degrees, smoothing and powers of two. Repeat is the base of the angle functions, which use it to
 * find the shortest turn. The one piece of shared state is the default delta time, read by the
 * smoothing overloads that take no deltaTime. Smoothing also keeps its velocity in the caller's
 * variable, which must be passed back unchanged on the next call.
 */
#include "engine/math/MathUtil.h"

#include <atomic>

#include "engine/system/ProcessReset.h"

namespace engine::detail {
namespace {
constexpr float kDefaultDeltaTime = 0.02f;
// Relaxed atomic access gives readers on other threads a whole value, but orders no other data
// around it.
std::atomic<float> g_defaultDeltaTime{kDefaultDeltaTime};
}  // namespace
float DefaultDeltaTime() {
    return g_defaultDeltaTime.load(std::memory_order_relaxed);
}
void SetDefaultDeltaTime(float dt) {
    g_defaultDeltaTime.store(dt, std::memory_order_relaxed);
}
}  // namespace engine::detail

float MathUtil::Round(float f) {
    float r = std::round(f);  // halves away from zero
    // Halving first turns a tie into a non-tie: 2.5 becomes 1.25, rounds to 1 and doubles to 2;
    // 3.5 becomes 1.75, then 2, then 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    return r;
}

float MathUtil::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int MathUtil::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float MathUtil::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float MathUtil::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Works for a > b too: a = 10, b = 0, value = 7.5 gives -2.5 / -10 = 0.25.
    return Clamp01((value - a) / (b - a));
}

float MathUtil::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The result is not wrapped: from 350 to 10 at t = 0.5 the delta is 20 and the result 360.
    return a + delta * Clamp01(t);
}

float MathUtil::MoveTowards(float current, float target, float maxDelta) {
    // Landing on target exactly keeps the value from stepping back and forth across it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MathUtil::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is expressed relative to current: from 350 to 10 by at most 5 it is 370, and the
    // result is 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float MathUtil::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float MathUtil::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                           float maxSpeed, float deltaTime) {
    // Critically damped spring (second-order approximation of exp).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Kept because target is moved below when change gets limited, and the overshoot test needs
    // the real goal.
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what enforces maxSpeed.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    // Needs the old velocity, so it must come before the update below. From 0 to 10 at rest, with
    // smoothTime 1 and deltaTime 0.5: temp = -10, exp = 0.368 and output = 10 - 20 * 0.368, about
    // 2.63.
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float MathUtil::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                           float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                      engine::detail::DefaultDeltaTime());
}

float MathUtil::SmoothDampAngle(float current, float target, float& currentVelocity,
                                float smoothTime, float maxSpeed, float deltaTime) {
    // Replaces target by its nearest equivalent to current, such as 370 for 10 seen from 350, so
    // the spring takes the short way round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float MathUtil::SmoothDampAngle(float current, float target, float& currentVelocity,
                                float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed,
                           engine::detail::DefaultDeltaTime());
}

float MathUtil::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor, unlike truncation, carries negative t upwards: -90 with length 360 gives 270. For a
    // tiny negative t rounding can yield length itself, a value HSVToRGB and eulerAngles both
    // handle.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float MathUtil::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is one past the peak and gives 3 - 1 = 2.
    return length - std::fabs(t - length);
}

float MathUtil::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool MathUtil::Approximately(float a, float b) {
    // The Epsilon term keeps the bound above zero, so 0 and 0 pass the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int MathUtil::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Subtracting 1 keeps exact powers: 64 becomes 63, the shifts fill the lower bits, and adding
    // 1 gives 64 again; 37 ends at 64 too.
    unsigned v = static_cast<unsigned>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int MathUtil::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // A tie goes up: 12 lies 4 from both 8 and 16 and gives 16.
    return (value - prev) < (next - value) ? prev : next;
}

namespace {
const ProcessReset::Entry kProcessReset{
    "MathUtil", [] { engine::detail::SetDefaultDeltaTime(engine::detail::kDefaultDeltaTime); }};
}  // namespace
