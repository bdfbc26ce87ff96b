// The engine-wide random generator (xorshift128), seedable for reproducible runs; thread-safe.
// Depends on the math types.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& s);

    // An int in [min, max): max is never returned unless min == max. With max < min the
    // result lies in (max, min].
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // Mixed arguments: integers only give the int form; any floating argument the float form.
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             !(std::is_same_v<A, int> &&
               std::is_same_v<B, int>)&&!(std::is_same_v<A, float> &&
                                          std::is_same_v<B, float>)) static auto Range(A min,
                                                                                       B max) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
            return Range(static_cast<int>(min), static_cast<int>(max));
        else
            return Range(static_cast<float>(min), static_cast<float>(max));
    }

    // A float in [0, 1], both ends included.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }
};

namespace engine::detail {
// The [0, 1] float for 23 random bits (0 -> 0, 0x7FFFFF -> 1).
constexpr float UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}
}  // namespace engine::detail
