// RandomNoRepeat<T>: a bag that draws its values in random order without repeating one until
// every value of the source has been drawn, then starts a new cycle. Depends on RandomMaster.
#pragma once

#include <algorithm>
#include <vector>

#include "core/utils/RandomMaster.h"

namespace VQ_Library::Audio {

template <class T>
class RandomNoRepeat {
public:
    RandomNoRepeat() = default;
    template <class Range>
    explicit RandomNoRepeat(const Range& source)
        : listRandom(std::begin(source), std::end(source)) {}
    virtual ~RandomNoRepeat() = default;

    // One value; every source value once per cycle. An empty source gives T's default.
    virtual T Random() {
        if (ListTemp.empty()) ListTemp = listRandom;
        if (ListTemp.empty()) return T{};
        T value = VQ_Library::Common::RandomMaster::RandomInList(ListTemp);
        ListTemp.erase(std::find(ListTemp.begin(), ListTemp.end(), value));
        return value;
    }

    std::vector<T> listRandom;
    // The values not yet drawn in the current cycle.
    std::vector<T> ListTemp;
};

}  // namespace VQ_Library::Audio
