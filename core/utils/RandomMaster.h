// RandomMaster: percent rolls, weighted picks, an integer pick that skips excluded values and
// random picks from lists, on the engine's random generator. Depends on engine/system/Random
// and Debug.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/system/Random.h"

namespace VQ_Library::Common {

class RandomMaster {
public:
    // A value drawn in [0, 100] is below `rate`.
    static bool RandomRate(float rate);
    // Weighted pick: draws r in [0, 100] and returns the first index whose bucket (the running
    // sum of the rates before it, up to that plus its rate) holds r; the number of rates when
    // none does. Rates are percentages and need not add up to 100.
    static int RandomRate(std::span<const float> listRate);
    static int RandomRate(const std::vector<float>& listRate) {
        return RandomRate(std::span<const float>(listRate));
    }
    // A uniform pick among the integers of [start, end) that are not in `excepts`. When every
    // value is excluded (or the range is empty), returns `start` and logs an error line.
    static int RandomRangeExcept(int start, int end, std::span<const int> excepts);
    static int RandomRangeExcept(int start, int end, const std::vector<int>& excepts) {
        return RandomRangeExcept(start, end, std::span<const int>(excepts));
    }
    // A random element; the type's default value when there is none.
    template <class T>
    static T RandomInList(const std::vector<T>& list) {
        return Pick(std::span<const T>(list));
    }
    template <class T, std::size_t N>
    static T RandomInList(const std::array<T, N>& array) {
        return Pick(std::span<const T>(array));
    }

private:
    template <class T>
    static T Pick(std::span<const T> items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
    }
};

}  // namespace VQ_Library::Common
