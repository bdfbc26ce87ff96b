// The running set of simulated SDKs that the SDK calls reach (one at a time, installed by
// platform::Services). Depends on platform/sim/Runtime and the SDK simulations.
#pragma once

#include <atomic>
#include <memory>

#include "platform/Profile.h"
#include "platform/sim/Runtime.h"

namespace platform::ads::detail {
class AdsSim;
}
namespace platform::analytics::detail {
class AnalyticsSim;
}
namespace platform::attribution::detail {
class AttributionSim;
}
namespace platform::notifications::detail {
class NotificationsSim;
}
namespace platform::review::detail {
class ReviewSim;
}
namespace platform::javabridge::detail {
class JavaSim;
}

namespace platform::detail {

struct Context {
    std::shared_ptr<Runtime> runtime;
    Profile profile;
    std::shared_ptr<ads::detail::AdsSim> ads;
    std::shared_ptr<analytics::detail::AnalyticsSim> analytics;  // with remote configuration
    std::shared_ptr<attribution::detail::AttributionSim> attribution;
    std::shared_ptr<notifications::detail::NotificationsSim> notifications;
    std::shared_ptr<review::detail::ReviewSim> review;
    std::shared_ptr<javabridge::detail::JavaSim> java;
    std::atomic<bool> consoleStarted{false};
};

// Thread-safe; none while no services run.
std::shared_ptr<Context> CurrentContext();
void SetCurrentContext(std::shared_ptr<Context> context);

}  // namespace platform::detail
