/*
 * Checks a simulated device clock that consists of a local start time and a time zone, moved on by
 * elapsed seconds. The tests cover its default, calendar arithmetic across daylight saving
 * changes, refused zone names, reminders that fire by it, and stopwatches. The setting is static
 * and shared by the whole process, so each test calls DeviceClock::Reset at its start or its end;
 * otherwise one test's zone would leak into the next.
 */
#include "platform/device/DeviceClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/notifications/Notifications.h"
#include "tests/platform/SimHarness.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;
using platform::device::DeviceClock;
using platform::device::LocalDateTime;
using platform::device::Stopwatch;

TEST(DeviceClock, IsFixedByDefaultAndAdvancesWithRealTime) {
    DeviceClock::Reset();
    EXPECT_EQ(DeviceClock::Zone(), "UTC");
    EXPECT_EQ(DeviceClock::LocalStart(), (LocalDateTime{2025, 1, 6, 20, 30, 0}));
    // Fractions of a second are cut off, not rounded: 90.9 s counts as 1 min 30 s.
    EXPECT_EQ(DeviceClock::LocalAt(90.9), (LocalDateTime{2025, 1, 6, 20, 31, 30}));
    EXPECT_EQ(DeviceClock::LocalAt(4 * 3600), (LocalDateTime{2025, 1, 7, 0, 30, 0}));
    // A July date is used because a zone with daylight saving time would show its shift there.
    EXPECT_EQ(DeviceClock::UtcOffsetSeconds({2025, 7, 1, 12, 0, 0}), 0);
}

TEST(DeviceClock, CalendarArithmeticFollowsTheZonesDaylightSavingChanges) {
    // The same rules given twice, as a zone name and as a POSIX rule. In the latter CET-1 means
    // one hour ahead of UTC, M3.5.0 the last Sunday in March, and M10.5.0/3 the last Sunday in
    // October at 3:00.
    for (const std::string zone : {"Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        SCOPED_TRACE(zone);
        ASSERT_TRUE(DeviceClock::Set({2025, 3, 29, 20, 30, 0}, zone));
        EXPECT_EQ(DeviceClock::Zone(), zone);
        // The spring-forward day has 23 hours; the clock time stays.
        const LocalDateTime sat{2025, 3, 29, 20, 30, 0};
        const LocalDateTime sun = DeviceClock::AddDays(sat, 1);
        EXPECT_EQ(sun, (LocalDateTime{2025, 3, 30, 20, 30, 0}));
        // SecondsBetween counts real seconds, so a calendar day across the change is 23 hours
        // although both clock times read 20:30.
        EXPECT_EQ(DeviceClock::SecondsBetween(sat, sun), 23 * 3600);
        EXPECT_EQ(DeviceClock::UtcOffsetSeconds(sat), 3600);
        EXPECT_EQ(DeviceClock::UtcOffsetSeconds(sun), 7200);
        // 24 h of real time later the clock shows an hour more.
        EXPECT_EQ(DeviceClock::LocalAt(24 * 3600), (LocalDateTime{2025, 3, 30, 21, 30, 0}));
        // The fall-back day has 25.
        const LocalDateTime oct{2025, 10, 25, 7, 15, 0};
        // The repeated hour of the autumn night makes this calendar day 25 hours long.
        EXPECT_EQ(DeviceClock::SecondsBetween(oct, DeviceClock::AddDays(oct, 1)), 25 * 3600);
        // A time inside the skipped hour comes out past it.
        EXPECT_EQ(DeviceClock::AddDays({2025, 3, 29, 2, 30, 0}, 1).hour, 3);
        // Across months and years.
        EXPECT_EQ(DeviceClock::AddDays({2025, 12, 31, 10, 0, 0}, 28),
                  (LocalDateTime{2026, 1, 28, 10, 0, 0}));
        // AddSeconds moves in real time: one second after 01:59:59 the clock jumps straight to
        // 03:00:00.
        EXPECT_EQ(DeviceClock::AddSeconds({2025, 3, 30, 1, 59, 59}, 1),
                  (LocalDateTime{2025, 3, 30, 3, 0, 0}));
        // The round trip works for a time that occurs once; this one lies outside the repeated
        // hour.
        EXPECT_EQ(DeviceClock::FromEpoch(DeviceClock::ToEpoch(oct)), oct);
    }
    DeviceClock::Reset();
}

TEST(DeviceClock, RefusesUnknownZonesAndPathsAndKeepsItsSetting) {
    // A setting unlike the default, so a refused Set that changed or reset anything would be
    // noticed below.
    ASSERT_TRUE(DeviceClock::Set({2025, 5, 1, 8, 0, 0}, "Asia/Tokyo"));
    // The last entry would lead to an existing zone if read as a path, and it is refused for its
    // form all the same.
    for (const std::string bad : {"", "Mars/Olympus_Mons", "../../etc/passwd", "/etc/localtime",
                                  "Europe/Berlin; rm", "Europe/../Europe/Berlin"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DeviceClock::IsKnownZone(bad));
        EXPECT_FALSE(DeviceClock::Set({2030, 1, 1, 0, 0, 0}, bad));
    }
    EXPECT_EQ(DeviceClock::Zone(), "Asia/Tokyo");
    EXPECT_EQ(DeviceClock::LocalStart(), (LocalDateTime{2025, 5, 1, 8, 0, 0}));
    EXPECT_EQ(DeviceClock::UtcOffsetSeconds({2025, 5, 1, 8, 0, 0}), 9 * 3600);
    DeviceClock::Reset();
}

TEST(DeviceClock, TheServicesSetItFromTheProfileAndRemindersFireOnTheCalendar) {
    Profile p;
    p.device.localTimeAtStart = {2025, 3, 29, 20, 30, 0};
    p.device.timeZone = "Europe/Berlin";
    p.notifications.permissionGranted = true;
    platform::testing::SimHarness h(p);
    EXPECT_EQ(DeviceClock::Zone(), "Europe/Berlin");
    notifications::RegisterNotificationChannel({"default", "Default Channel", "generic"});
    // Worked out after the harness is built, since that is what puts the profile's start time and
    // zone into the clock.
    const LocalDateTime tomorrow = DeviceClock::AddDays(DeviceClock::LocalAt(0), 1);
    notifications::SendNotification({"Zarnokel", "Come back", tomorrow}, "default");
    // 22 h and 3000 s is ten minutes short of the 23 real hours until the same clock time
    // tomorrow, so the reminder must still be pending.
    h.RunUntil(22 * 3600 + 3000, 600);
    EXPECT_EQ(notifications::Pending().size(), 1u);
    h.RunUntil(23 * 3600, 600);  // 23 h later: the night lost an hour
    EXPECT_TRUE(notifications::Pending().empty());
    EXPECT_EQ(notifications::Displayed().size(), 1u);
    DeviceClock::Reset();
}

class DeviceClockInEngine : public EngineTest {};

TEST_F(DeviceClockInEngine, NowAndStopwatchesReadTheEnginesRealTime) {
    DeviceClock::Reset();
    Stopwatch w = Stopwatch::StartNew();
    // Not started at any point, so it must read zero however far time moves.
    Stopwatch idle;
    StepUntil(1.5f);
    w.Stop();
    // Time passing while the watch is stopped must not count; the tolerances allow for the length
    // of a frame.
    StepUntil(3.0f);
    EXPECT_NEAR(w.ElapsedSeconds(), 1.5, 0.02);
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(idle.ElapsedMilliseconds(), 0);
    w.Start();  // goes on from what it kept
    // 1.5 s kept from before plus the second from 3.0 to 4.0 gives 2.5.
    StepUntil(4.0f);
    EXPECT_NEAR(w.ElapsedSeconds(), 2.5, 0.04);
    w.Restart();
    EXPECT_NEAR(w.ElapsedSeconds(), 0, 1e-9);
    // 125 s is 2 min 5 s, which takes the default start of 20:30:00 to 20:32:05.
    StepUntil(125.0f, 0.5f);
    EXPECT_EQ(DeviceClock::LocalNow(), (LocalDateTime{2025, 1, 6, 20, 32, 5}));
}

}  // namespace
