// The store's in-app review: InAppReviewManager forwards to AppReviewAndroid, which notes the
// coming departure for the app-open logic and runs request-then-launch on the persistent root.
// Depends on platform/review, VQ_SETUP, DDOL and the engine log.
#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/Coroutine.h"
#include "platform/review/Review.h"

namespace VQ_Library::IAR {

class AppReviewAndroid {
public:
    // Sets VQ_SETUP::OpenAdAction to RATE and starts the review routine on DDOL.
    static void ShowReview();

    // The store's review manager and the information of the request in progress.
    static std::unique_ptr<platform::review::ReviewManager> reviewManager;
    static std::optional<platform::review::ReviewInfo> reviewInfo;

private:
    static Routine ReviewRoutine();
};

class InAppReviewManager {
public:
    static void ShowReview() { AppReviewAndroid::ShowReview(); }
};

}  // namespace VQ_Library::IAR
