/*
 * Runs the store review as a coroutine in two steps, where the information returned by the request
 * is what the launch needs. ShowReview marks the departure and starts the routine; manager and
 * information sit in statics until replaced or reset.
 */
#include "services/review/AppReviewAndroid.h"

#include "core/setup/DDOL.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace VQ_Library::IAR {

using namespace platform::review;

std::unique_ptr<ReviewManager> AppReviewAndroid::reviewManager;
std::optional<ReviewInfo> AppReviewAndroid::reviewInfo;

void AppReviewAndroid::ShowReview() {
    VQ_SETUP::OpenAdAction = EOAAction::RATE;
    // The routine runs on the persistent root, so a scene change during the review does not end
    // it.
    DDOL::Instance()->StartRoutine(ReviewRoutine());
}

Routine AppReviewAndroid::ReviewRoutine() {
    reviewManager = std::make_unique<ReviewManager>();
    platform::Task<ReviewInfo> request = reviewManager->RequestReviewFlow();
    while (!request.IsCompleted()) co_await NextFrame{};
    if (!request.IsCompletedSuccessfully()) {
        Debug::LogError(ToString(ErrorOf(request)));
        co_return;
    }
    reviewInfo = request.Result();
    platform::Task<> launch = reviewManager->LaunchReviewFlow(*reviewInfo);
    while (!launch.IsCompleted()) co_await NextFrame{};
    // The information belongs to one launch, so it is dropped whether that launch worked or not.
    reviewInfo.reset();
    if (!launch.IsCompletedSuccessfully()) {
        Debug::LogError(ToString(ErrorOf(launch)));
    } else {
        // Success means that the flow has ended; the store does not report whether a review was
        // left.
        Debug::Log("Complete review!");
    }
}

}  // namespace VQ_Library::IAR

namespace {
void ResetStatics() {
    using VQ_Library::IAR::AppReviewAndroid;
    AppReviewAndroid::reviewInfo.reset();
    AppReviewAndroid::reviewManager.reset();
}

const ProcessReset::Entry kProcessReset{"AppReviewAndroid", ResetStatics};
}  // namespace
