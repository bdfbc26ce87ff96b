// CallbackQueue: a first-in first-out queue of callbacks that any thread may feed and one
// consumer (the facade's per-frame step) drains one at a time. Depends on the std lib only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace VQ_Library::NET {

class CallbackQueue {
public:
    using Callback = std::function<void()>;

    // Appends the callback; an empty one is dropped. Any thread.
    void Enqueue(Callback callback) {
        if (!callback) return;
        std::lock_guard<std::mutex> lock(mutex_);
        items_.push_back(std::move(callback));
    }
    // The oldest callback, removed; none when the queue is empty.
    std::optional<Callback> TryDequeue() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (items_.empty()) return std::nullopt;
        Callback front = std::move(items_.front());
        items_.pop_front();
        return front;
    }
    std::size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return items_.size();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::deque<Callback> items_;
};

}  // namespace VQ_Library::NET
