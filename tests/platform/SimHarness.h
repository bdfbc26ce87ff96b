// Test harness: boots the simulated services without an engine, pumps them at explicit
// times and runs what they post to the main thread, as one engine frame would.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/system/Trace.h"
#include "platform/Profile.h"
#include "platform/Services.h"

namespace platform::testing {

class SimHarness {
public:
    explicit SimHarness(Profile profile = {}) {
        Trace::Reset();
        Trace::SetCapture(true);
        Services::Options o;
        o.useEngine = false;
        o.postToMainThread = [this](std::function<void()> fn) {
            std::lock_guard lock(m_);
            posted_.push_back(std::move(fn));
        };
        o.setApplicationPaused = [this](bool paused) {
            std::lock_guard lock(m_);
            pauses_.push_back(paused);
        };
        services = std::make_unique<Services>(std::move(profile), o);
    }
    ~SimHarness() {
        services.reset();
        Trace::Reset();
    }

    // One frame at real time t: the services' pump, then the posted main-thread functions.
    void Frame(double t) {
        now = t;
        if (services) services->Pump(t);
        RunPosted();
    }
    // Frames every `step` seconds up to t.
    void RunUntil(double t, double step = 0.1) {
        while (now + step <= t + 1e-9) Frame(std::min(now + step, t));  // t itself comes exactly
    }
    void RunPosted() {
        std::vector<std::function<void()>> fns;
        {
            std::lock_guard lock(m_);
            fns.swap(posted_);
        }
        for (auto& fn : fns) fn();
    }
    std::vector<bool> Pauses() {
        std::lock_guard lock(m_);
        return pauses_;
    }
    size_t PostedCount() {
        std::lock_guard lock(m_);
        return posted_.size();
    }

    // Trace records of `kind`, those whose "op" is `op` when one is given.
    static std::vector<nlohmann::json> Traced(const std::string& kind, const std::string& op = "") {
        std::vector<nlohmann::json> out;
        for (auto& r : Trace::Captured(kind))
            if (op.empty() || r.value("op", "") == op) out.push_back(r);
        return out;
    }
    // The "op" of every record of `kind`, in order.
    static std::vector<std::string> Ops(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& r : Trace::Captured(kind)) out.push_back(r.value("op", ""));
        return out;
    }
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

    std::unique_ptr<Services> services;
    double now = 0;
    const std::thread::id mainThread = std::this_thread::get_id();

private:
    std::mutex m_;
    std::vector<std::function<void()>> posted_;
    std::vector<bool> pauses_;
};

}  // namespace platform::testing
