/*
 * Drives the simulated notification service through a harness whose clock the tests move by hand.
 * A profile fixes whether the permission is held, what the user answers and how long that takes.
 * Each test then asks for the permission or schedules notifications, moves time on and compares
 * the pending and displayed lists with the trace records. The harness has to exist before the
 * service is called, and a channel has to be registered before a notification on it is accepted.
 */
#include "platform/notifications/Notifications.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::notifications;
using device::LocalDateTime;
using platform::testing::SimHarness;

const Channel kDefault{"default", "Default Channel", "generic", Importance::Default};

TEST(Notifications, ThePermissionRequestAnswersAsTheProfileSaysAndIsRemembered) {
    struct Case {
        const char* name;
        bool granted;
        PermissionResult answer;
        // The expected answers to two requests in a row. The second shows that the outcome of the
        // first was kept.
        PermissionResult first, second;
        // Seconds from the request to its answer. It is 0 where the permission is already held, so
        // the 0.5 s answer latency applies only when the user has to be asked.
        double firstLatency;
    };
    const std::vector<Case> cases = {
        {"already granted", true, PermissionResult::Denied, PermissionResult::Granted,
         PermissionResult::Granted, 0},
        {"user grants", false, PermissionResult::Granted, PermissionResult::Granted,
         PermissionResult::Granted, 0.5},
        {"user denies", false, PermissionResult::Denied, PermissionResult::Denied,
         PermissionResult::Denied, 0.5},
        {"never again", false, PermissionResult::DeniedAndDontAskAgain,
         PermissionResult::DeniedAndDontAskAgain, PermissionResult::DeniedAndDontAskAgain, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p;
        p.notifications.permissionGranted = c.granted;
        // For the "already granted" case the answer is Denied, yet Granted is expected: a held
        // permission is reported without consulting this value.
        p.notifications.answer = c.answer;
        p.notifications.answerLatency = 0.5;
        SimHarness h(p);
        EXPECT_EQ(HasUserAuthorizedPermission(kPostNotificationsPermission), c.granted);
        std::vector<std::pair<PermissionResult, double>> answers;
        auto ask = [&] {
            RequestUserPermission(kPostNotificationsPermission,
                                  [&](const std::string& perm, PermissionResult r) {
                                      EXPECT_EQ(perm, kPostNotificationsPermission);
                                      // The simulated time is stored beside the result, so the
                                      // latency can be compared exactly and not just the order of
                                      // the answers.
                                      answers.emplace_back(r, h.services->dispatcher().Now());
                                  });
        };
        ask();
        h.RunUntil(1);
        // Asked at 1 s, after the first answer has arrived at 0.5 s at the latest.
        ask();
        h.RunUntil(2);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0].first, c.first);
        EXPECT_NEAR(answers[0].second, c.firstLatency, 1e-9);
        EXPECT_EQ(answers[1].first, c.second);
        EXPECT_EQ(HasUserAuthorizedPermission(kPostNotificationsPermission),
                  c.second == PermissionResult::Granted);
    }
}

TEST(Notifications, ScheduledOnesWaitForTheirFireTimeAndShowOnlyWithThePermission) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        Profile p;
        p.device.localTimeAtStart = {2025, 1, 6, 20, 30, 0};
        p.notifications.permissionGranted = granted;
        SimHarness h(p);
        // The channel is checked at the time of sending. The refused notification gets no id and
        // leaves no schedule record, which is why the trace below holds two entries and not three.
        EXPECT_EQ(SendNotification({"Zarnokel", "Come back", {2025, 1, 7, 20, 30, 0}}, "default"),
                  -1);  // no channel yet
        RegisterNotificationChannel(kDefault);
        EXPECT_EQ(Channels(), std::vector<Channel>{kDefault});
        const int soon = SendNotification(
            {"Zarnokel", "Soon", LocalDateTime{2025, 1, 6, 20, 30, 10}}, "default");
        const int later = SendNotification(
            {"Zarnokel", "Later", LocalDateTime{2025, 1, 7, 10, 30, 0}}, "default");
        EXPECT_GT(later, soon);
        // Both wait whether or not the permission is held; it matters only at the fire time.
        ASSERT_EQ(Pending().size(), 2u);
        EXPECT_EQ(Pending()[0].notification.text, "Soon");
        EXPECT_EQ(Pending()[0].channelId, "default");

        // "Soon" fires 10 s after the 20:30:00 start, so it must still be pending at 9.9 s and
        // gone by 10.2 s.
        h.RunUntil(9.9, 0.3);
        EXPECT_EQ(Pending().size(), 2u);
        h.RunUntil(10.2, 0.3);
        ASSERT_EQ(Pending().size(), 1u);
        // Without the permission the notification still leaves the pending list at its fire time,
        // but is traced as "dropped" instead of being shown.
        EXPECT_EQ(Displayed().size(), granted ? 1u : 0u);
        const auto schedule = SimHarness::Traced("notification", "schedule");
        ASSERT_EQ(schedule.size(), 2u);
        EXPECT_EQ(schedule[1]["fire_time"], "2025-01-07T10:30:00");
        EXPECT_EQ(schedule[1]["title"], "Zarnokel");
        EXPECT_EQ(SimHarness::Traced("notification", granted ? "display" : "dropped").size(), 1u);
    }
}

TEST(Notifications, TheCancelAllCallsEmptyTheirListsAndCancelledOnesNeverFire) {
    Profile p;
    p.notifications.permissionGranted = true;
    SimHarness h(p);
    RegisterNotificationChannel(kDefault);
    // Fire times are local times, so offsets are added to the device's starting clock.
    const LocalDateTime start = p.device.localTimeAtStart;
    SendNotification({"Zarnokel", "Shown", start.AddSeconds(1)}, "default");
    SendNotification({"Zarnokel", "Pending", start.AddSeconds(100)}, "default");
    h.RunUntil(2);
    ASSERT_EQ(Displayed().size(), 1u);
    ASSERT_EQ(Pending().size(), 1u);
    CancelAllDisplayedNotifications();
    EXPECT_TRUE(Displayed().empty());
    // Clearing the displayed ones must leave the scheduled one alone; the two lists are emptied
    // independently.
    EXPECT_EQ(Pending().size(), 1u);
    CancelAllScheduledNotifications();
    EXPECT_TRUE(Pending().empty());
    // The cancelled notification was due at 100 s. Running on to 120 s passes that moment, so an
    // empty list proves it did not fire.
    h.RunUntil(120, 1);
    EXPECT_TRUE(Displayed().empty());
    const auto ops = SimHarness::Ops("notification");
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "cancel_displayed"), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "cancel_scheduled"), 1);
}

}  // namespace
