// Successive load outcomes per ad unit: each load takes the next outcome of the unit's list,
// and the last one repeats. Thread-safe. Depends on platform/Profile.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Profile.h"

namespace platform::detail {

class FillSequence {
public:
    // The outcome of the next load of `unit` (a fill when the list is empty).
    LoadOutcome Next(const std::string& unit, const std::vector<LoadOutcome>& outcomes) {
        std::lock_guard lock(m_);
        const size_t n = loads_[unit]++;
        if (outcomes.empty()) return LoadOutcome::Fill();
        return outcomes[n < outcomes.size() ? n : outcomes.size() - 1];
    }
    size_t Loads(const std::string& unit) const {
        std::lock_guard lock(m_);
        auto it = loads_.find(unit);
        return it == loads_.end() ? 0 : it->second;
    }

private:
    mutable std::mutex m_;
    std::map<std::string, size_t> loads_;
};

}  // namespace platform::detail
