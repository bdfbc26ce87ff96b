#include "hero/input/TouchKeyFeed.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"

namespace {

class KeyFeedModule final : public EngineModule {
public:
    static KeyFeedModule& Get() {
        static KeyFeedModule module;
        return module;
    }

    void Add(GameInput::LISTKEY key, bool down) {
        if (!Engine::IsBooted()) return;
        if (!registered_) {
            Engine::RegisterModule(this);
            registered_ = true;
        }
        pending_.push_back({key, down});
    }

    // Applied in queue order, one write per key and input point: a press and its release
    // queued together land one frame apart, so the frame between sees the key held.
    void DeliverInput() override {
        std::vector<Write> writes;
        writes.swap(pending_);
        std::vector<GameInput::LISTKEY> written;
        for (const Write& w : writes) {
            if (std::find(written.begin(), written.end(), w.key) != written.end()) {
                pending_.push_back(w);
                continue;
            }
            written.push_back(w.key);
            if (w.down)
                GameInput::OnButtonDown(w.key);
            else
                GameInput::OnButtonUp(w.key);
        }
    }
    void OnShutdown() override {
        registered_ = false;
        pending_.clear();
    }
    // After the UI module (-1000): the frame's pointer events have been delivered.
    int Order() const override { return 0; }

private:
    struct Write {
        GameInput::LISTKEY key;
        bool down;
    };
    std::vector<Write> pending_;
    bool registered_ = false;
};

}  // namespace

void TouchKeyFeed::Queue(GameInput::LISTKEY key, bool down) {
    KeyFeedModule::Get().Add(key, down);
}
