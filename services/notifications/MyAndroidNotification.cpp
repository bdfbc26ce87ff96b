/*
 * Passes the app's notification requests to the platform layer, holding no state of its own.
 * RegisterNotificationChannel belongs before the first SendNotification, since Android from
 * version 8 on shows a notification only on a channel that exists; kChannelId ties the two
 * together.
 */
#include "services/notifications/MyAndroidNotification.h"

#include "platform/device/DeviceClock.h"
#include "platform/notifications/Notifications.h"

namespace notes = platform::notifications;
using platform::device::DeviceClock;

void MyAndroidNotification::RequestAuthorization() {
    if (notes::HasUserAuthorizedPermission(notes::kPostNotificationsPermission)) return;
    // A refusal changes nothing here: scheduling goes on and the phone shows nothing.
    notes::RequestUserPermission(notes::kPostNotificationsPermission,
                                 [](const std::string&, notes::PermissionResult) {});
}

void MyAndroidNotification::RegisterNotificationChannel() {
    notes::RegisterNotificationChannel(
        notes::Channel{kChannelId, "Default Channel", "generic", notes::Importance::Default});
}

void MyAndroidNotification::SendNotification(const std::string& title, const std::string& body,
                                             int64_t timeSeconds) {
    // The delay becomes a wall-clock time here, counted from a fresh reading of the clock: 3600 at
    // 14:20 gives 15:20.
    notes::Notification notification{title, body,
                                     DeviceClock::AddSeconds(DeviceClock::LocalNow(), timeSeconds)};
    notes::SendNotification(notification, kChannelId);
}

void MyAndroidNotification::CancelDisplay() {
    notes::CancelAllDisplayedNotifications();
}

void MyAndroidNotification::CancelScheduleNotification() {
    notes::CancelAllScheduledNotifications();
}
