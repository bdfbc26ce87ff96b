// Multicast callbacks of the simulated SDKs (an ad's events, a proxy's listeners), safe to
// add to, remove from and raise on any thread. Depends on the std lib only.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Returns an id for Remove.
    int Add(Handler h) {
        if (!h) return 0;
        std::lock_guard lock(s_->m);
        s_->handlers.emplace_back(++s_->lastId, std::make_shared<Handler>(std::move(h)));
        return s_->lastId;
    }
    Signal& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    void Remove(int id) {
        std::lock_guard lock(s_->m);
        std::erase_if(s_->handlers, [id](const auto& e) { return e.first == id; });
    }
    void Clear() {
        std::lock_guard lock(s_->m);
        s_->handlers.clear();
    }
    bool Empty() const {
        std::lock_guard lock(s_->m);
        return s_->handlers.empty();
    }
    size_t Count() const {
        std::lock_guard lock(s_->m);
        return s_->handlers.size();
    }

    // Calls the handlers present when raised, in the order they were added, without the
    // lock held, so a handler may add, remove or even destroy the signal's owner.
    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Handler>> copy;
        {
            std::lock_guard lock(s_->m);
            copy.reserve(s_->handlers.size());
            for (const auto& e : s_->handlers) copy.push_back(e.second);
        }
        for (const auto& h : copy) (*h)(args...);
    }

private:
    struct State {
        mutable std::mutex m;
        int lastId = 0;
        std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers;
    };
    std::shared_ptr<State> s_ = std::make_shared<State>();
};

}  // namespace platform
