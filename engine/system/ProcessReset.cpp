/*
 * Collects named reset functions in one process-wide list and runs them in two stages. Entry
 * constructors fill the list through Register, and RunAll and Names both read it through InOrder,
 * so the reported names match the order of a run.
 */
#include "engine/system/ProcessReset.h"

#include <algorithm>

namespace {

struct Reset {
    std::string name;
    std::function<void()> run;
    ProcessReset::Stage stage;
};

// Built on first use: entries register during static initialisation, in any order of units.
std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

// The pointers aim into the vector, so a reset must not register another while RunAll walks them.
std::vector<const Reset*> InOrder() {
    std::vector<const Reset*> order;
    for (const Reset& r : Resets()) order.push_back(&r);
    // Has to be stable: entries of one stage compare equal and keep their registration order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Reset* a, const Reset* b) { return a->stage < b->stage; });
    return order;
}

}  // namespace

ProcessReset::Entry::Entry(const char* name, std::function<void()> reset, Stage stage) {
    Register(name, std::move(reset), stage);
}

void ProcessReset::Register(const char* name, std::function<void()> reset, Stage stage) {
    Resets().push_back({name, std::move(reset), stage});
}

void ProcessReset::RunAll() {
    for (const Reset* r : InOrder()) r->run();
}

std::vector<std::string> ProcessReset::Names() {
    std::vector<std::string> names;
    for (const Reset* r : InOrder()) names.push_back(r->name);
    return names;
}
