// Small sequence helpers. Depends on the standard library only.
#pragma once

#include <utility>

class Extensions {
public:
    // Calls action on each element in order.
    template <class Sequence, class Action>
    static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& element : sequence) action(element);
    }
};
