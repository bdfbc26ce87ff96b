/*
 * Turns the input layer's touches into a finger list that remembers across frames where each touch
 * began and whether that was over the UI. One tracker holds the list and derives each new one from
 * the previous one, when input is delivered or when a query finds no list for this frame. The
 * public functions give out copies of it and average the movement.
 */
#include "packages/gestures/Fingers.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"

namespace {

// Rebuilds the finger list once a frame, right after the UI has seen this frame's touches
// (so "over the UI" answers for this frame). A query earlier in a frame rebuilds at once.
class FingerTracker final : public EngineModule {
public:
    static FingerTracker& Instance() {
        static FingerTracker tracker;
        return tracker;
    }

    const std::vector<Finger>& Current() {
        Ensure();
        if (builtFrame_ != Time::frameCount()) Rebuild();
        return fingers_;
    }

    void DeliverInput() override { Rebuild(); }
    void OnShutdown() override {
        // Lets a later query register the tracker again.
        registered_ = false;
        fingers_.clear();
        builtFrame_ = -1;
    }
    // After the UI module (-1000), which applies the touches and runs the event system.
    int Order() const override { return 0; }

private:
    void Ensure() {
        // Before the engine is booted the flag stays false, so a later query tries again.
        if (registered_ || !Engine::IsBooted()) return;
        Engine::RegisterModule(this);
        registered_ = true;
    }

    void Rebuild() {
        builtFrame_ = Time::frameCount();
        // Built beside the old list, because each touch still has to find its previous entry
        // there. Fingers without a touch this frame drop out.
        std::vector<Finger> next;
        EventSystem* events = EventSystem::current();
        for (const Touch& t : Input::touches()) {
            auto old = std::find_if(fingers_.begin(), fingers_.end(),
                                    [&](const Finger& f) { return f.index == t.fingerId; });
            Finger f;
            // An id whose last entry was already lifted counts as a new finger, so a reused id
            // gets a fresh start position and age.
            if (old != fingers_.end() && !old->up) {
                f = *old;
                f.age += Time::unscaledDeltaTime();
                f.down = false;
            } else {
                f.index = t.fingerId;
                f.startScreenPosition = t.rawPosition;
                // Asked only at the start: a finger that later slides onto or off the UI keeps its
                // first answer.
                f.startedOverGui = events && events->IsPointerOverGameObject(t.fingerId);
                f.down = true;
            }
            f.screenPosition = t.position;
            // At x 110 with a delta of 10 this gives 100, so ScreenDelta returns 10.
            f.lastScreenPosition = t.position - t.deltaPosition;
            f.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            next.push_back(f);
        }
        fingers_ = std::move(next);
    }

    std::vector<Finger> fingers_;
    long builtFrame_ = -1;
    bool registered_ = false;
};

}  // namespace

std::vector<Finger> Fingers::GetFingers(bool ignoreStartedOverGui) {
    std::vector<Finger> result = FingerTracker::Instance().Current();
    if (ignoreStartedOverGui)
        std::erase_if(result, [](const Finger& f) { return f.startedOverGui; });
    return result;
}

Vector2 Fingers::GetScreenDelta(const std::vector<Finger>& fingers) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Finger& f : fingers) sum += f.ScreenDelta();
    // Two fingers moving 10 and 20 pixels to the right average 15; the empty list, which would
    // divide by 0, has returned above.
    return sum * (1.0f / static_cast<float>(fingers.size()));
}
