/*
 * Simulates the store's review flow in two steps, with outcomes and latencies taken from the
 * profile. A successful request hands out a fresh id and remembers it as usable; a launch uses
 * that id up, so each launch needs its own request. Both return their task at once and complete it
 * from a delayed step, as a result or as an exception carrying the error code. ReviewManager
 * passes the calls to the sim of the current context.
 */
#include "platform/review/Review.h"

#include <mutex>
#include <set>

#include "platform/Profile.h"
#include "platform/sim/Context.h"

namespace platform::review {

namespace detail {

class ReviewSim : public platform::detail::SdkSim {
public:
    ReviewSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane, ReviewProfile profile)
        : SdkSim(std::move(runtime), lane), profile_(profile) {}

    Task<ReviewInfo> Request() {
        TaskCompletionSource<ReviewInfo> source(rt_->Poster());
        Trace("request", "");
        After(profile_.requestLatency, [self = Self<ReviewSim>(), source]() mutable {
            const ReviewErrorCode code = self->profile_.requestResult;
            self->Trace("request_done", Name(code));
            if (code != ReviewErrorCode::NoError) {
                source.SetException(ToString(code), static_cast<int>(code));
                return;
            }
            ReviewInfo info;
            {
                std::lock_guard lock(self->m_);
                // Ids start at 1, so a default-built ReviewInfo with id 0 never matches. The id is
                // recorded before the result is set, so a continuation can launch with it right
                // away.
                info.id = ++self->lastId_;
                self->usable_.insert(info.id);
            }
            source.SetResult(info);
        });
        return source.GetTask();
    }

    Task<> Launch(const ReviewInfo& info) {
        TaskCompletionSource<> source(rt_->Poster());
        bool usable = false;
        {
            std::lock_guard lock(m_);
            // Looking up and using up the id are one step under the lock: of two launches with the
            // same info, one gets true and the other ends with InvalidRequest. The id is spent
            // even if the profile then makes the launch fail.
            usable = usable_.erase(info.id) > 0;
        }
        Trace("launch", "");
        const ReviewErrorCode code =
            usable ? profile_.launchResult : ReviewErrorCode::InvalidRequest;
        // An unusable info skips the launch latency, but its failure still arrives through After
        // and the task.
        After(usable ? profile_.launchLatency : 0.0,
              [self = Self<ReviewSim>(), source, code]() mutable {
                  self->Trace("launch_done", Name(code));
                  if (code != ReviewErrorCode::NoError)
                      source.SetException(ToString(code), static_cast<int>(code));
                  else
                      source.SetResult();
              });
        return source.GetTask();
    }

private:
    static std::string Name(ReviewErrorCode code) {
        return code == ReviewErrorCode::NoError ? "ok" : ToString(code);
    }
    void Trace(const char* op, const std::string& result) const {
        rt_->Trace("review", {{"op", op}, {"result", result}});
    }

    const ReviewProfile profile_;
    std::mutex m_;
    int lastId_ = 0;
    std::set<int> usable_;
};

std::shared_ptr<ReviewSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                                   const ReviewProfile& profile) {
    return std::make_shared<ReviewSim>(std::move(runtime), lane, profile);
}

}  // namespace detail

namespace {
std::shared_ptr<detail::ReviewSim> Sim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->review : nullptr;
}
}  // namespace

std::string ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    // Reached for a number outside the enum, which ErrorOf can produce because it casts a task's
    // error code unchecked.
    return "InternalError";
}

Task<ReviewInfo> ReviewManager::RequestReviewFlow() {
    auto sim = Sim();
    return sim ? sim->Request() : Task<ReviewInfo>();
}

Task<> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto sim = Sim();
    return sim ? sim->Launch(info) : Task<>();
}

}  // namespace platform::review
