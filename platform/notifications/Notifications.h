// Simulated local notifications of the phone: the runtime permission, channels, scheduling
// with a fire time, and the two cancel-all calls. Depends on platform/sim, platform/device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/LocalDateTime.h"

namespace platform::notifications {

inline constexpr const char* kPostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool operator==(const Channel&) const = default;
};

struct Notification {
    std::string title;
    std::string text;
    device::LocalDateTime fireTime;
    bool operator==(const Notification&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
    bool operator==(const ScheduledNotification&) const = default;
};

// The user's answer to a permission request.
enum class PermissionResult { Granted, Denied, DeniedAndDontAskAgain };
std::string ToString(PermissionResult result);

bool HasUserAuthorizedPermission(const std::string& permission);
// Asks the user (the profile answers) and calls back on the notification service's thread.
// A permission already granted answers Granted at once (on that thread), and one refused
// with "don't ask again" answers that without asking.
void RequestUserPermission(const std::string& permission,
                           std::function<void(const std::string&, PermissionResult)> callback);

void RegisterNotificationChannel(const Channel& channel);
// Schedules the notification on a registered channel; returns its id, or -1 (with an error
// log) when the channel is not registered. At its fire time it is displayed when the
// permission is granted and dropped otherwise.
int SendNotification(const Notification& notification, const std::string& channelId);
void CancelAllDisplayedNotifications();
void CancelAllScheduledNotifications();

// Scheduled and not yet fired, in order of scheduling.
std::vector<ScheduledNotification> Pending();
// Fired and shown, not cancelled.
std::vector<ScheduledNotification> Displayed();
std::vector<Channel> Channels();

}  // namespace platform::notifications
