/*
 * Draws random values from one xorshift128 state behind a mutex. Next advances the state by one
 * step and value turns that step into a float; the float range, the shapes and the rotation build
 * on value, while the int range takes two steps itself under one lock. Calls from several threads
 * interleave, so a seed repeats a sequence only when the order of calls repeats too.
 */
#include "engine/system/Random.h"

#include <cmath>
#include <mutex>

#include "engine/system/ProcessReset.h"

namespace {

struct Generator {
    std::mutex mutex;
    Random::State st;
};

Random::State Seeded(int seed) {
    // Each word from the previous one by the classic 32-bit linear step.
    Random::State s;
    // Even seed 0 gives a state that moves: s0 = 0 makes s1 = 0 * 1812433253 + 1 = 1.
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Generator& G() {
    static Generator g{{}, Seeded(5489)};
    return g;
}

std::uint32_t NextLocked(Random::State& s) {
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

std::uint32_t Next() {
    std::lock_guard lock(G().mutex);
    return NextLocked(G().st);
}

float Signed() {
    return Random::value() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(int seed) {
    std::lock_guard lock(G().mutex);
    G().st = Seeded(seed);
}

Random::State Random::state() {
    std::lock_guard lock(G().mutex);
    return G().st;
}

void Random::SetState(const State& s) {
    std::lock_guard lock(G().mutex);
    G().st = s;
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0)
        G().st = Seeded(0);  // all-zero never moves
}

int Random::Range(int min, int max) {
    // Widened before subtracting, since a span such as -2000000000 to 2000000000 overflows an int.
    std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) return min;
    std::uint64_t r;
    {
        std::lock_guard lock(G().mutex);
        r = (static_cast<std::uint64_t>(NextLocked(G().st)) << 32) | NextLocked(G().st);
    }
    if (span > 0)
        return static_cast<int>(min +
                                static_cast<std::int64_t>(r % static_cast<std::uint64_t>(span)));
    // Counts down from min: Range(5, 2) has span -3, so r % 3 is 0 to 2 and the result 5, 4 or 3.
    return static_cast<int>(min - static_cast<std::int64_t>(r % static_cast<std::uint64_t>(-span)));
}

float Random::Range(float min, float max) {
    float t = value();
    // Exact at both ends: t = 0 gives min, t = 1 gives max.
    return min * (1.0f - t) + max * t;
}

float Random::value() {
    return engine::detail::UnitFromBits(Next());
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Signed(), Signed(), Signed()};
        // Points outside the sphere are drawn again, not scaled in, which keeps the density even.
        // The number of steps used therefore varies.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p{Signed(), Signed(), Signed()};
        float sq = p.sqrMagnitude();
        // Points very near the centre are dropped as well, so the division never meets a zero
        // length.
        if (sq <= 1.0f && sq > 1e-4f) return p / std::sqrt(sq);
    }
}

Quaternion Random::rotation() {
    // Uniform over rotations: three uniforms mapped onto the unit 4-sphere.
    float u1 = value(), u2 = value() * 2.0f * MathUtil::PI, u3 = value() * 2.0f * MathUtil::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}
        .normalized();
}

namespace {
void ResetStatics() {
    std::lock_guard lock(G().mutex);
    G().st = Seeded(5489);
}

const ProcessReset::Entry kProcessReset{"Random", ResetStatics};
}  // namespace
