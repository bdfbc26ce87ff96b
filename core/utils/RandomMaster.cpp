/*
 * Turns single draws from the engine's generator into percent rolls, weighted indices and integers
 * with gaps.
 */
#include "core/utils/RandomMaster.h"

#include <algorithm>

#include "engine/system/Debug.h"

namespace VQ_Library::Common {

bool RandomMaster::RandomRate(float rate) {
    return Random::Range(0.0f, 100.0f) < rate;
}

int RandomMaster::RandomRate(std::span<const float> listRate) {
    const float r = Random::Range(0.0f, 100.0f);
    float sum = 0.0f;
    for (std::size_t i = 0; i < listRate.size(); ++i) {
        // With rates 20 and 30, a draw of 35 falls in [20, 50) and gives 1, while 70 gives 2, the
        // "none" result.
        if (sum <= r && r < sum + listRate[i]) return static_cast<int>(i);
        sum += listRate[i];
    }
    return static_cast<int>(listRate.size());
}

int RandomMaster::RandomRangeExcept(int start, int end, std::span<const int> excepts) {
    // The excluded values inside the range, sorted and without repeats.
    std::vector<int> excluded;
    for (int v : excepts)
        if (v >= start && v < end) excluded.push_back(v);
    std::sort(excluded.begin(), excluded.end());
    // Repeats must go, or they would be subtracted twice from the count of allowed values.
    excluded.erase(std::unique(excluded.begin(), excluded.end()), excluded.end());

    const long long allowed =
        end > start ? static_cast<long long>(end) - start - static_cast<long long>(excluded.size())
                    : 0;
    if (allowed <= 0) {
        Debug::LogError("RandomRangeExcept: no value of [{}, {}) is left after the exclusions",
                        start, end);
        return start;
    }
    // The k-th allowed value: step over the excluded values at or below it.
    long long value = static_cast<long long>(start) + Random::Range(0, static_cast<int>(allowed));
    // Needs ascending order. For [0, 5) without 1 and 2, three values are allowed; a draw of 1
    // steps over 1 and 2 and gives 3.
    for (int v : excluded) {
        if (v <= value)
            ++value;
        else
            break;
    }
    return static_cast<int>(value);
}

}  // namespace VQ_Library::Common
