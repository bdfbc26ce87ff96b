/*
 * Simulates the phone's local notifications behind free functions that act on the sim of the
 * current context. Sending checks the channel, stores the notification under a new id and starts a
 * timer that carries this id. When the timer ends, the entry is looked up again and moves from the
 * scheduled to the displayed list, or is dropped if the permission is missing then. Permission
 * answers come from the profile and change the stored state when the delayed answer arrives, not
 * at the request. With no current context, queries return false, -1 or empty lists, and the other
 * calls do nothing.
 */
#include "platform/notifications/Notifications.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/Profile.h"
#include "platform/sim/Context.h"
#include "platform/sim/Log.h"

namespace platform::notifications {

namespace detail {

// m_ guards all the mutable members; profile_ is const and is read without it. The lock is let go
// before tracing, starting a timer or running a user callback: m_ is not recursive, so a callback
// that called HasPermission or Send under it would deadlock.
class NotificationsSim : public platform::detail::SdkSim {
public:
    NotificationsSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                     NotificationsProfile profile)
        : SdkSim(std::move(runtime), lane),
          profile_(profile),
          granted_(profile.permissionGranted) {}

    bool HasPermission(const std::string& permission) const {
        std::lock_guard lock(m_);
        return permission == kPostNotificationsPermission && granted_;
    }

    // The result is settled here from the current state, but granted_ and neverAsk_ change in the
    // delayed step, so HasPermission keeps its old answer until the latency has passed. Answers
    // with latency 0 also go through After instead of calling back from inside this method.
    void RequestPermission(const std::string& permission,
                           std::function<void(const std::string&, PermissionResult)> callback) {
        PermissionResult result = PermissionResult::Denied;
        double latency = profile_.answerLatency;
        {
            std::lock_guard lock(m_);
            if (permission != kPostNotificationsPermission) {
                latency = 0;  // nothing to ask for: refused at once
            } else if (granted_) {
                result = PermissionResult::Granted;
                latency = 0;
            } else if (neverAsk_) {
                result = PermissionResult::DeniedAndDontAskAgain;
                latency = 0;
            } else {
                result = profile_.answer;
            }
        }
        Trace("permission_request", 0, "", permission, "");
        After(latency,
              [self = Self<NotificationsSim>(), permission, result, cb = std::move(callback)] {
                  {
                      std::lock_guard lock(self->m_);
                      if (permission == kPostNotificationsPermission) {
                          // Stored before cb runs, so the callback already sees the new state
                          // through HasPermission. An answer of DeniedAndDontAskAgain leaves
                          // granted_ false and neverAsk_ true, and the next request then ends with
                          // latency 0. A request for another permission leaves both flags alone.
                          self->granted_ = result == PermissionResult::Granted;
                          self->neverAsk_ = result == PermissionResult::DeniedAndDontAskAgain;
                      }
                  }
                  self->Trace("permission_result", 0, "", ToString(result), "");
                  if (cb) cb(permission, result);
              });
    }

    void RegisterChannel(const Channel& channel) {
        {
            std::lock_guard lock(m_);
            // A channel with a known id is overwritten in place, so ids stay unique and the order
            // of first registration is kept.
            auto it = std::find_if(channels_.begin(), channels_.end(),
                                   [&](const Channel& c) { return c.id == channel.id; });
            if (it != channels_.end())
                *it = channel;
            else
                channels_.push_back(channel);
        }
        Trace("register_channel", 0, channel.name, channel.id, "");
    }

    // An unknown channel uses up no id: if the first call names one it returns -1, and the next
    // call with a registered channel still returns 1.
    int Send(const Notification& n, const std::string& channelId) {
        int id = -1;
        {
            std::lock_guard lock(m_);
            const bool known = std::any_of(channels_.begin(), channels_.end(),
                                           [&](const Channel& c) { return c.id == channelId; });
            if (known) {
                // Cancelling does not reset the counter, so a timer left over from a cancelled
                // notification cannot match a later one.
                id = ++lastId_;
                scheduled_.push_back({id, channelId, n});
            }
        }
        if (id < 0) {
            platform::detail::LogError("[platform] notification channel \"" + channelId +
                                       "\" is not registered; nothing scheduled");
            return -1;
        }
        Trace("schedule", id, n.title, n.text, n.fireTime.ToString());
        // fireTime is a local date and time while After takes a delay, so it is converted against
        // the runtime's local time at the moment of sending.
        const double delay =
            double(device::DeviceClock::SecondsBetween(rt_->LocalNow(), n.fireTime));
        // The timer holds the id and not the notification, which lets Fire notice that the entry
        // was cancelled in the meantime.
        After(delay, [self = Self<NotificationsSim>(), id] { self->Fire(id); });
        return id;
    }

    void CancelDisplayed() {
        {
            std::lock_guard lock(m_);
            displayed_.clear();
        }
        Trace("cancel_displayed", 0, "", "", "");
    }

    // Timers already started keep running; when they end, Fire finds no entry for their id and
    // returns without a trace.
    void CancelScheduled() {
        {
            std::lock_guard lock(m_);
            scheduled_.clear();
        }
        Trace("cancel_scheduled", 0, "", "", "");
    }

    // This getter and the two below return copies taken under the lock, so the caller can walk the
    // list while timers go on changing the original.
    std::vector<ScheduledNotification> Pending() const {
        std::lock_guard lock(m_);
        return scheduled_;
    }
    std::vector<ScheduledNotification> Displayed() const {
        std::lock_guard lock(m_);
        return displayed_;
    }
    std::vector<Channel> Channels() const {
        std::lock_guard lock(m_);
        return channels_;
    }

private:
    // At the fire time: shown when the permission is granted, dropped otherwise.
    void Fire(int id) {
        // A copy, because the entry is erased under the lock and its texts are still needed for
        // the trace after it.
        std::optional<ScheduledNotification> fired;
        bool shown = false;
        {
            std::lock_guard lock(m_);
            auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                                   [id](const auto& s) { return s.id == id; });
            if (it == scheduled_.end()) return;
            fired = *it;
            scheduled_.erase(it);
            // The permission counts at the fire time, not at sending: a notification sent while it
            // was denied is shown if the user grants it before then.
            shown = granted_;
            if (shown) displayed_.push_back(*fired);
        }
        Trace(shown ? "display" : "dropped", id, fired->notification.title,
              fired->notification.text, fired->notification.fireTime.ToString());
    }

    // Fields that do not apply are passed as "" or 0, which is no real id since ids start at 1.
    // Channel and permission records reuse the fields: register_channel puts the channel's name in
    // title and its id in text.
    void Trace(const char* op, int id, const std::string& title, const std::string& text,
               const std::string& fireTime) const {
        rt_->Trace(
            "notification",
            {{"op", op}, {"id", id}, {"title", title}, {"text", text}, {"fire_time", fireTime}});
    }

    const NotificationsProfile profile_;
    mutable std::mutex m_;
    bool granted_;
    bool neverAsk_ = false;
    int lastId_ = 0;
    std::vector<Channel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<ScheduledNotification> displayed_;
};

// The class is defined in this source file and merely declared in Context.h, so code elsewhere
// creates the sim through this function.
std::shared_ptr<NotificationsSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime,
                                          int lane, const NotificationsProfile& profile) {
    return std::make_shared<NotificationsSim>(std::move(runtime), lane, profile);
}

}  // namespace detail

namespace {
// The returned pointer shares ownership, so the sim outlives the call even if another context is
// installed meanwhile.
std::shared_ptr<detail::NotificationsSim> Sim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->notifications : nullptr;
}
}  // namespace

std::string ToString(PermissionResult result) {
    switch (result) {
        case PermissionResult::Granted:
            return "Granted";
        case PermissionResult::Denied:
            return "Denied";
        case PermissionResult::DeniedAndDontAskAgain:
            return "DeniedAndDontAskAgain";
    }
    return "";
}

bool HasUserAuthorizedPermission(const std::string& permission) {
    auto sim = Sim();
    return sim && sim->HasPermission(permission);
}

void RequestUserPermission(const std::string& permission,
                           std::function<void(const std::string&, PermissionResult)> callback) {
    if (auto sim = Sim()) sim->RequestPermission(permission, std::move(callback));
}

void RegisterNotificationChannel(const Channel& channel) {
    if (auto sim = Sim()) sim->RegisterChannel(channel);
}

// The result is also -1 when no context is installed; in that case nothing is logged here.
int SendNotification(const Notification& notification, const std::string& channelId) {
    auto sim = Sim();
    return sim ? sim->Send(notification, channelId) : -1;
}

void CancelAllDisplayedNotifications() {
    if (auto sim = Sim()) sim->CancelDisplayed();
}

void CancelAllScheduledNotifications() {
    if (auto sim = Sim()) sim->CancelScheduled();
}

std::vector<ScheduledNotification> Pending() {
    auto sim = Sim();
    return sim ? sim->Pending() : std::vector<ScheduledNotification>{};
}

std::vector<ScheduledNotification> Displayed() {
    auto sim = Sim();
    return sim ? sim->Displayed() : std::vector<ScheduledNotification>{};
}

std::vector<Channel> Channels() {
    auto sim = Sim();
    return sim ? sim->Channels() : std::vector<Channel>{};
}

}  // namespace platform::notifications
