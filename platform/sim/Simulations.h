// Factories of the SDK simulations, for platform::Services. Depends on platform/sim, Profile.
#pragma once

#include <memory>

#include "platform/Profile.h"
#include "platform/sim/Runtime.h"

namespace platform::attribution::detail {
// A forward declaration is enough here: a shared_ptr to an incomplete type can be held and copied,
// and its deleter is fixed where the object is made.
class AttributionSim;
std::shared_ptr<AttributionSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime,
                                        int lane, const AttributionProfile& profile);
}  // namespace platform::attribution::detail

namespace platform::notifications::detail {
// Every factory is called MakeSim and no argument type belongs to its namespace, so a call from
// outside has to qualify the name.
class NotificationsSim;
std::shared_ptr<NotificationsSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime,
                                          int lane, const NotificationsProfile& profile);
}  // namespace platform::notifications::detail

namespace platform::review::detail {
class ReviewSim;
std::shared_ptr<ReviewSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                                   const ReviewProfile& profile);
}  // namespace platform::review::detail

namespace platform::javabridge::detail {
// This factory takes two profiles, the device's and the ads', where the others take one.
class JavaSim;
std::shared_ptr<JavaSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                                 const DeviceProfile& device, const AdsProfile& ads);
}  // namespace platform::javabridge::detail
