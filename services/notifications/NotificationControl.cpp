/*
 * Plans reminders for a player who leaves the app and withdraws them when the player returns. A
 * pause runs SendDefaultNoty, which calls SetDayNotification for each reminder; that computes the
 * target time, moves it out of the night and passes the remaining seconds through SendNotiSpecial
 * to the MyAndroidNotification component. Resuming cancels both the displayed and the scheduled
 * ones, so the next pause starts from an empty schedule. Awake has to run first, because it stores
 * the instance and creates the component the other methods use.
 */
#include "services/notifications/NotificationControl.h"

#include <fmt/format.h>

#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "platform/device/DeviceClock.h"
#include "services/notifications/MyAndroidNotification.h"

using platform::device::DeviceClock;

Ref<NotificationControl>& NotificationControl::instance() {
    static Ref<NotificationControl> stored;
    return stored;
}

NotificationControl* NotificationControl::GetInstance() {
    if (!instance()) GameObject::Create("NotificationControl")->AddComponent<NotificationControl>();
    // Returns what Awake stored rather than the result of AddComponent.
    return instance().get();
}

const std::array<std::string, 5>& NotificationControl::Texts() {
    static const std::array<std::string, 5> texts = {
        "\U0001F578 The city needs you! A new event is live with rare rewards. Join the action! "
        "\U0001F578",
        "New missions have dropped! Get ready for epic battles and amazing rewards!"
        "\U0001F525\U0001F525\U0001F525",
        "Can you defeat Rhino Boss? \U0001F98F Prove your skills in today\u2019s challenge for big "
        "rewards!\U0001F577",
        "\U0001F577 Check out Spider\u2019s amazing abilities. Start swinging!\U0001F38C\U0001F38C",
        "\U0001F680\U0001F680Ready for the next chapter? New story missions are here. Dive back "
        "in!\U0001F680\U0001F680",
    };
    return texts;
}

void NotificationControl::Awake() {
    instance() = this;
    androidNotificationController = gameObject()->AddComponent<MyAndroidNotification>();
    androidNotificationController->RequestAuthorization();
    // Done at wake-up so that the channel is in place before a pause schedules anything on it.
    androidNotificationController->RegisterNotificationChannel();
    // Builds the static texts now, so that the first pause finds them ready.
    Texts();
    Object::KeepAcrossScenes(gameObject());
}

// Clears the slot only when it still holds this object; a newer controller that has taken over
// stays registered.
void NotificationControl::OnDestroy() {
    if (instance().get() == this) instance() = Ref<NotificationControl>();
}

void NotificationControl::OnApplicationPause(bool pauseStatus) {
    Debug::Log(fmt::format("application pause {}", pauseStatus ? "True" : "False"));
    if (pauseStatus) {
        SendDefaultNoty();
    } else {
        CancelDisplay();
        CancelNoti();
    }
}

void NotificationControl::SendDefaultNoty() {
    const auto& texts = Texts();
    // Leaving at 18:55 skips the one-day reminder, and the other five are still scheduled. The
    // first text serves both day 1 and day 14.
    if (ShouldSetDayOne(DeviceClock::LocalNow())) SetDayNotification(0, 1, texts[0]);
    SetDayNotification(1, 2, texts[1]);
    SetDayNotification(2, 3, texts[2]);
    SetDayNotification(3, 7, texts[3]);
    SetDayNotification(4, 14, texts[0]);
    SetDayNotification(5, 28, texts[4]);
}

void NotificationControl::SetDayNotification(int, int dayNo, const std::string& msg) {
    // Read once and used for both the target and the difference, so the two agree. Leaving at
    // 15:00 with dayNo 2 gives 15:00 two days on, or 172800 seconds if the clock is not changed in
    // between.
    const DateTime now = DeviceClock::LocalNow();
    const DateTime target = DelayIfNeeded(DeviceClock::AddDays(now, dayNo));
    SendNotiSpecial(gameName, msg, DeviceClock::SecondsBetween(now, target));
}

void NotificationControl::SendNotiSpecial(const std::string& title, const std::string& message,
                                          int64_t seconds, const std::string&) {
    Debug::Log(fmt::format("Send Noti{}", seconds));
    // Goes through the stored instance, not this, and drops the reminder silently when there is no
    // instance or it has no notification component.
    NotificationControl* stored = instance().get();
    if (!stored || !stored->androidNotificationController) return;
    stored->androidNotificationController->SendNotification(title, message, seconds);
}

void NotificationControl::CancelDisplay() {
    if (androidNotificationController) androidNotificationController->CancelDisplay();
}

void NotificationControl::CancelNoti() {
    if (androidNotificationController) androidNotificationController->CancelScheduleNotification();
}

bool NotificationControl::IsBadTime(const DateTime& time) {
    // Both ends count, so 09:59 is still night and 10:00 is not.
    return time.hour >= 0 && time.hour <= 9;
}

bool NotificationControl::ShouldSetDayOne(const DateTime& time) {
    return !(time.hour == 18 && time.minute >= 50);
}

NotificationControl::DateTime NotificationControl::DelayIfNeeded(DateTime target) {
    // Whole clock hours on the same day: the minutes stay, whatever the zone's offset does.
    while (IsBadTime(target)) ++target.hour;
    return target;
}
