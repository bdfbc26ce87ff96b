// LiveList<T>: the enabled instances of a component class in the order they were enabled,
// for lookups that must not walk the whole scene every frame (cameras, canvases, layouts).
// Entries of destroyed objects drop out by themselves. Main thread only. Depends on Ref.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/runtime/Ref.h"

namespace engine::detail {

template <class T>
class LiveList {
public:
    void Add(T* item) {
        Prune();
        if (std::find(items_.begin(), items_.end(), item) == items_.end())
            items_.emplace_back(item);
    }
    void Remove(T* item) {
        std::erase_if(items_, [item](const Ref<T>& r) { return !r.alive() || r.get() == item; });
    }
    // A copy: callers may enable and disable instances while they walk it.
    std::vector<T*> Items() {
        Prune();
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& r : items_) out.push_back(r.get());
        return out;
    }

private:
    void Prune() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r.alive(); });
    }
    std::vector<Ref<T>> items_;
};

}  // namespace engine::detail
