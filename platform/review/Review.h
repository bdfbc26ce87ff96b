// Simulated in-app review flow of the store: request, then launch, each a task that fails
// with an error code. Depends on platform/sim.
#pragma once

#include <string>

#include "platform/sim/Task.h"

namespace platform::review {

enum class ReviewErrorCode {
    NoError = 0,
    StoreNotFound,
    ServiceUnavailable,
    NetworkError,
    InvalidRequest,
    InternalError,
};
// "NoError", "NetworkError", ...
std::string ToString(ReviewErrorCode code);
// The code a faulted review task carries (NoError for any other).
template <class T>
ReviewErrorCode ErrorOf(const Task<T>& task) {
    return task.IsFaulted() ? static_cast<ReviewErrorCode>(task.ErrorCode())
                            : ReviewErrorCode::NoError;
}

// What a successful request hands to the launch; usable for one launch.
struct ReviewInfo {
    int id = 0;
};

class ReviewManager {
public:
    // Ends on the review service's thread after the profile's latency.
    Task<ReviewInfo> RequestReviewFlow();
    // Fails with InvalidRequest for a ReviewInfo that no request gave or that was used.
    Task<> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace platform::review
