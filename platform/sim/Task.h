// Task objects of the simulated SDKs' asynchronous calls: completed, faulted or cancelled, with
// continuations run on the main thread. Depends on the std lib only.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Hands a function to the main thread (the engine's PostToMainThread in a running app).
using MainThreadPoster = std::function<void(std::function<void()>)>;

enum class TaskStatus { Running, Completed, Faulted, Canceled };

template <class T>
class TaskCompletionSource;

// The result of an asynchronous SDK call, shared by the SDK (which ends it on its worker
// thread) and the caller (which polls it or continues on the main thread). Thread-safe.
template <class T = void>
class Task {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Task() = default;

    bool IsValid() const { return static_cast<bool>(s_); }
    TaskStatus Status() const {
        return Locked([](const State& s) { return s.status; });
    }
    // Ended, whichever way.
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The value of a completed task; a default value otherwise.
    template <class U = T>
    requires(!std::is_void_v<U>) U Result()
    const {
        return Locked([](const State& s) { return s.result ? *s.result : U{}; });
    }
    // Why a faulted task failed ("" otherwise), and its error code (0 otherwise).
    std::string Error() const {
        return Locked([](const State& s) { return s.error; });
    }
    int ErrorCode() const {
        return Locked([](const State& s) { return s.errorCode; });
    }

    // Runs fn(task) on the main thread once the task has ended (at the next frame when it
    // already has). Without a main-thread poster fn runs on the thread that ends the task.
    void ContinueWithOnMainThread(std::function<void(const Task&)> fn) const {
        if (!s_ || !fn) return;
        std::unique_lock lock(s_->m);
        if (s_->status == TaskStatus::Running) {
            s_->continuations.push_back(std::move(fn));
            return;
        }
        MainThreadPoster poster = s_->poster;
        lock.unlock();
        Dispatch(poster, *this, std::move(fn));
    }

private:
    friend class TaskCompletionSource<T>;

    struct State {
        mutable std::mutex m;
        TaskStatus status = TaskStatus::Running;
        std::optional<Stored> result;
        std::string error;
        int errorCode = 0;
        MainThreadPoster poster;
        std::vector<std::function<void(const Task&)>> continuations;
    };

    explicit Task(std::shared_ptr<State> s) : s_(std::move(s)) {}

    template <class F>
    auto Locked(F f) const {
        if (!s_) return f(State{});
        std::lock_guard lock(s_->m);
        return f(*s_);
    }

    static void Dispatch(const MainThreadPoster& poster, const Task& task,
                         std::function<void(const Task&)> fn) {
        if (poster) {
            poster([task, fn = std::move(fn)] { fn(task); });
        } else {
            fn(task);
        }
    }

    std::shared_ptr<State> s_;
};

// The SDK's side of a Task: ends it exactly once.
template <class T = void>
class TaskCompletionSource {
    using State = typename Task<T>::State;

public:
    explicit TaskCompletionSource(MainThreadPoster poster = nullptr)
        : task_(std::make_shared<State>()) {
        task_.s_->poster = std::move(poster);
    }

    Task<T> GetTask() const { return task_; }

    template <class U = T>
    requires(std::is_void_v<U>) bool SetResult() {
        return End(TaskStatus::Completed, std::monostate{}, "", 0);
    }
    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        return End(TaskStatus::Completed, std::move(value), "", 0);
    }
    bool SetException(std::string error, int code = 0) {
        return End(TaskStatus::Faulted, std::nullopt, std::move(error), code);
    }
    bool SetCanceled() { return End(TaskStatus::Canceled, std::nullopt, "", 0); }

private:
    template <class V>
    bool End(TaskStatus status, V value, std::string error, int code) {
        std::vector<std::function<void(const Task<T>&)>> continuations;
        MainThreadPoster poster;
        {
            std::lock_guard lock(task_.s_->m);
            if (task_.s_->status != TaskStatus::Running) return false;
            task_.s_->status = status;
            if constexpr (!std::is_same_v<V, std::nullopt_t>) task_.s_->result = std::move(value);
            task_.s_->error = std::move(error);
            task_.s_->errorCode = code;
            continuations.swap(task_.s_->continuations);
            poster = task_.s_->poster;
        }
        for (auto& fn : continuations) Task<T>::Dispatch(poster, task_, std::move(fn));
        return true;
    }

    Task<T> task_;
};

}  // namespace platform
