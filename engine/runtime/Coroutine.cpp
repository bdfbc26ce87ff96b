// Routine scheduling: start, resume, waits and stop.
#include "engine/runtime/Coroutine.h"

#include "engine/runtime/detail/World.h"

using engine::detail::RoutineState;
using engine::detail::World;

namespace {
RoutineState& Of(RoutineHandle h) {
    return *h.promise().routine;
}
}  // namespace

// The failed flag makes Resume leave its loop and kill the whole stack, so a throw in a nested
// routine does not reach the routine awaiting it.
void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string host;
    if (routine && routine->host) host = routine->host->name();
    Debug::LogError("Exception in a routine of '{}': {}", host, what);
    if (routine) routine->failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Puts the child on top of the parent's stack, sharing one RoutineState; the Nested wait makes
// Resume go on with the child at once instead of parking. From here the stack owns the child's
// frame, so the handle is cleared.
void Routine::Awaiter::await_suspend(Handle parent) {
    RoutineState& r = Of(parent);
    child.promise().routine = &r;
    r.stack.push_back(child);
    child = {};
    r.wait = RoutineState::Wait::Nested;
}

bool Coroutine::isRunning() const {
    return routine_ && !routine_->finished;
}

void Coroutine::await_suspend(RoutineHandle h) const {
    RoutineState& r = Of(h);
    r.wait = RoutineState::Wait::Other;
    r.awaited = routine_;
}

void NextFrame::await_suspend(RoutineHandle h) const {
    Of(h).wait = RoutineState::Wait::NextFrame;
}

void WaitForSeconds::await_suspend(RoutineHandle h) const {
    RoutineState& r = Of(h);
    r.wait = RoutineState::Wait::Seconds;
    // The deadline is fixed at suspension: at time 10 a wait of 0.5 gives 10.5, which RunRoutines
    // compares with later times.
    r.until = World::Get().time.time + seconds;
}

void WaitForRealSeconds::await_suspend(RoutineHandle h) const {
    RoutineState& r = Of(h);
    r.wait = RoutineState::Wait::Realtime;
    r.until = World::Get().time.realtime + seconds;
}

bool WaitUntil::await_ready() const {
    return predicate_ && predicate_();
}
void WaitUntil::await_suspend(RoutineHandle h) const {
    RoutineState& r = Of(h);
    r.wait = RoutineState::Wait::Until;
    // Points into this awaiter, which stays alive in the coroutine's frame while it is suspended;
    // Resume drops the pointer before the frame continues.
    r.predicate = &predicate_;
}

bool WaitWhile::await_ready() const {
    // An empty predicate counts as false, so the wait ends without suspending.
    return !predicate_ || !predicate_();
}
void WaitWhile::await_suspend(RoutineHandle h) const {
    RoutineState& r = Of(h);
    r.wait = RoutineState::Wait::While;
    r.predicate = &predicate_;
}

void WaitForEndOfFrame::await_suspend(RoutineHandle h) const {
    Of(h).wait = RoutineState::Wait::EndOfFrame;
}

void WaitForFixedUpdate::await_suspend(RoutineHandle h) const {
    Of(h).wait = RoutineState::Wait::Fixed;
}

namespace engine::detail {

// Runs the first step before returning, so the handle may already name a finished routine. When
// the start is refused, the routine's frame is destroyed with the parameter.
Coroutine World::StartRoutine(ScriptComponent& host, Routine routine) {
    if (!routine) return {};
    if (host.state_.dying || !host.gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '{}' is inactive!",
                        host.name());
        return {};
    }
    auto r = std::make_shared<RoutineState>();
    r->host = &host;
    RoutineHandle h = routine.release();
    h.promise().routine = r.get();
    r->stack.push_back(h);
    ++host.state_.routines;
    // Finished entries are swept only once the list has doubled since the last sweep: if 50
    // remain, the next sweep comes at 100. Up to 64 entries nothing is swept.
    if (allRoutines.size() > 64 && allRoutines.size() >= 2 * liveRoutineMark) {
        std::erase_if(allRoutines, [](const auto& x) { return x->finished; });
        liveRoutineMark = allRoutines.size();
    }
    // Listed and counted before the first step, so StopRoutinesOf can find the routine even when
    // called from inside it.
    allRoutines.push_back(r);
    Resume(r);
    if (!r->finished) Park(r);
    return Coroutine(r);
}

// Runs the innermost coroutine until the stack empties or a wait other than Nested is reached. For
// example, A awaiting B pushes B and loops; when B ends it is popped and A continues in the same
// call.
void World::Resume(const std::shared_ptr<RoutineState>& r) {
    r->running = true;
    while (!r->stopped && !r->failed) {
        RoutineHandle h = r->stack.back();
        r->wait = RoutineState::Wait::None;
        r->predicate = nullptr;
        r->awaited.reset();
        h.resume();
        if (r->failed) break;
        if (h.done()) {
            h.destroy();
            r->stack.pop_back();
            if (r->stack.empty()) {
                r->finished = true;
                --r->host->state_.routines;
                break;
            }
            continue;  // the awaiting routine goes on at once
        }
        if (r->wait != RoutineState::Wait::Nested) break;
    }
    r->running = false;
    // Kill waits until control has left the coroutine, since a running frame must not be
    // destroyed.
    if ((r->stopped || r->failed) && !r->finished) Kill(*r);
}

void World::Park(const std::shared_ptr<RoutineState>& r) {
    switch (r->wait) {
        case RoutineState::Wait::Fixed:
            fixedRoutines.push_back(r);
            break;
        case RoutineState::Wait::EndOfFrame:
            endRoutines.push_back(r);
            break;
        default:
            frameRoutines.push_back(r);
            break;
    }
}

void World::Kill(RoutineState& r) {
    if (r.finished) return;
    // Set before the frames go, so a local's destructor that stops this routine finds nothing left
    // to do.
    r.finished = true;
    // Innermost first: each frame's locals are destroyed before its caller's.
    while (!r.stack.empty()) {
        RoutineHandle h = r.stack.back();
        r.stack.pop_back();
        h.destroy();
    }
    --r.host->state_.routines;
}

void World::Stop(const std::shared_ptr<RoutineState>& r) {
    if (!r || r->finished) return;
    if (r->running) {
        r->stopped = true;  // ends at its next suspension
    } else {
        Kill(*r);
    }
}

// The host's count ends the scan early once it reaches zero. A routine that is running now is only
// flagged and stays counted until Resume ends it.
void World::StopRoutinesOf(ScriptComponent& host) {
    if (host.state_.routines <= 0) return;
    const std::size_t n = allRoutines.size();
    for (std::size_t i = 0; i < n && host.state_.routines > 0; ++i) {
        std::shared_ptr<RoutineState> r = allRoutines[i];
        if (r->host == &host) Stop(r);
    }
}

void World::RunRoutines(std::vector<std::shared_ptr<RoutineState>>& bucket) {
    if (bucket.empty()) return;
    // Taking the list out first means a routine that parks in this bucket again during the pass
    // waits for the next one.
    std::vector<std::shared_ptr<RoutineState>> list = std::move(bucket);
    bucket.clear();
    const double now = time.time + kTimeEpsilon;
    const double real = time.realtime + kTimeEpsilon;
    for (auto& r : list) {
        if (r->finished) continue;
        bool ready = false;
        try {
            switch (r->wait) {
                case RoutineState::Wait::Seconds:
                    ready = r->until <= now;
                    break;
                case RoutineState::Wait::Realtime:
                    ready = r->until <= real;
                    break;
                case RoutineState::Wait::Until:
                    ready = (*r->predicate)();
                    break;
                case RoutineState::Wait::While:
                    ready = !(*r->predicate)();
                    break;
                case RoutineState::Wait::Other:
                    ready = !r->awaited || r->awaited->finished;
                    break;
                default:
                    // Next-frame, fixed-step and end-of-frame waits are over as soon as their
                    // bucket runs.
                    ready = true;
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogError("Exception in a routine's wait condition of '{}': {}", r->host->name(),
                            e.what());
            Kill(*r);
            continue;
        }
        // The predicate may itself have stopped this routine; it is not marked running here, so
        // Stop kills it at once.
        if (r->finished) continue;
        if (!ready) {
            bucket.push_back(r);
            continue;
        }
        Resume(r);
        if (!r->finished) Park(r);
    }
}

}  // namespace engine::detail
