// NotificationControl: schedules the six return reminders (1, 2, 3, 7, 14 and 28 days on,
// never before 10:00) when the app goes to the background and cancels them all on return.
// Depends on MyAndroidNotification, the device clock (platform/device) and the engine log.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "platform/device/LocalDateTime.h"

class MyAndroidNotification;

class NotificationControl final : public ScriptComponent {
public:
    static constexpr const char* gameName = "Zarnokel";
    static constexpr int OneHour = 3600;  // not used
    static constexpr int OneDay = 86400;  // not used: days go by the calendar

    using DateTime = platform::device::LocalDateTime;

    // The stored controller, else a new object carrying a new one.
    static NotificationControl* GetInstance();
    // The five reminder texts (built on first use).
    static const std::array<std::string, 5>& Texts();

    void Prepare() { SendDefaultNoty(); }
    void SendDefaultNoty();
    // Schedules msg dayNo calendar days after now (same clock time, moved out of the night).
    void SetDayNotification(int id, int dayNo, const std::string& msg);
    void SendNotiSpecial(const std::string& title, const std::string& message, int64_t seconds,
                         const std::string& callBackMessage = "");
    void CancelDisplay();
    void CancelNoti();

    // 00:00 to 09:59.
    static bool IsBadTime(const DateTime& time);
    // False from 18:50 to 18:59.
    static bool ShouldSetDayOne(const DateTime& time);
    // Moves a night-time target forward in whole clock hours to 10:xx.
    static DateTime DelayIfNeeded(DateTime target);

    Ref<MyAndroidNotification> androidNotificationController;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    static Ref<NotificationControl>& instance();
};
