// MyAndroidNotification: the app's wrapper of the phone's local notifications: the runtime
// permission, the "default" channel, scheduling at local now + seconds and the cancel-alls.
// MyIosNotification is the empty placeholder of the other platform.
// Depends on platform/notifications and platform/device (the device clock).
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/ScriptComponent.h"

class MyAndroidNotification final : public ScriptComponent {
public:
    static constexpr const char* kChannelId = "default";

    // Asks for the notification permission when it is not granted yet.
    void RequestAuthorization();
    void RegisterNotificationChannel();
    // Schedules one reminder on the "default" channel at the device's local now + timeSeconds.
    void SendNotification(const std::string& title, const std::string& body, int64_t timeSeconds);
    void CancelDisplay();
    void CancelScheduleNotification();
};

class MyIosNotification final : public ScriptComponent {};
