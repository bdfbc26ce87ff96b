// Named delayed calls (Invoke, InvokeRepeating), run after the frame updates on scaled time.
#include <algorithm>

#include "engine/runtime/detail/World.h"

namespace engine::detail {

// The method is looked up once, here, and the entry keeps the pointer. A period of 0 or less makes
// a single call.
void World::AddInvoke(ScriptComponent& target, std::string_view name, float delay, float period) {
    if (target.state_.dying) return;
    const ClassInfo::Method* method = ClassRegistry::FindMethod(target, name);
    if (!method) {
        Debug::LogError("Trying to Invoke method: {}.{} couldn't be called.",
                        ClassRegistry::ShortName(target), name);
        return;
    }
    InvokeEntry e;
    e.target = &target;
    e.name = std::string(name);
    e.method = method;
    // A negative delay counts as 0. Such a call still waits for the next RunInvokes pass, even
    // when it is added from within one.
    e.due = time.time + std::max(0.0f, delay);
    e.period = period;
    e.seq = nextInvokeSeq++;
    invokes.push_back(std::move(e));
    ++target.state_.invokes;
}

void World::CancelInvokes(ScriptComponent& target, std::string_view name, bool all) {
    if (target.state_.invokes == 0) return;
    for (auto& e : invokes) {
        if (e.cancelled || e.target != &target) continue;
        if (!all && e.name != name) continue;
        // Only marked, since RunInvokes may be walking the list by index right now; it erases the
        // marked entries at its end. The target's counter drops at once, which keeps the early
        // exits here and in IsInvoking correct.
        e.cancelled = true;
        --target.state_.invokes;
    }
}

bool World::IsInvoking(const ScriptComponent& target, std::string_view name, bool all) const {
    if (target.state_.invokes == 0) return false;
    for (const auto& e : invokes)
        if (!e.cancelled && e.target == &target && (all || e.name == name)) return true;
    return false;
}

void World::RunInvokes() {
    if (invokes.empty()) return;
    const double now = time.time + kTimeEpsilon;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invokes.size(); ++i)
        if (!invokes[i].cancelled && invokes[i].due <= now) due.push_back(i);
    // Earliest first; entries due at the same time keep the order in which they were added.
    std::stable_sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return invokes[a].due < invokes[b].due;
    });
    for (std::size_t i : due) {
        // Entries are appended during calls, never removed here: indices stay valid.
        if (invokes[i].cancelled) continue;
        ScriptComponent* target = invokes[i].target;
        const ClassInfo::Method* method = invokes[i].method;
        if (invokes[i].period > 0.0) {
            // Advances from the planned time, not from now, so the rhythm does not drift. Each
            // pass makes at most one call per entry: due at 1.0 with period 0.5 and now at 2.0, it
            // runs once and is next due at 1.5.
            invokes[i].due += invokes[i].period;
        } else {
            // Retired before the call, so the method can invoke itself again and IsInvoking no
            // longer counts the running call.
            invokes[i].cancelled = true;
            --target->state_.invokes;
        }
        // Copied because the call may append to the list and move its entries in memory.
        const std::string name = invokes[i].name;
        Guard(*target, name.c_str(), [&] { method->call(*target, nullptr); });
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine::detail
