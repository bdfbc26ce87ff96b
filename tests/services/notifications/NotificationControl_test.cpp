/*
 * Exercises the local reminders that are planned when the application goes to the background and
 * withdrawn when it comes back. Boot starts a simulated phone at a chosen local time and zone and
 * adds the controller; GoToBackground then triggers the planning, and the tests read the pending
 * and displayed lists of the notification platform. A departure plans reminders for days 1, 2, 3,
 * 7, 14 and 28 at the same clock time, moved out of the night, with day one left out for some
 * evening departures. Settings in profile are made before Boot builds the services from it.
 */
#include "services/notifications/NotificationControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/device/DeviceClock.h"
#include "platform/notifications/Notifications.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace notes = platform::notifications;
using platform::device::DeviceClock;
using platform::device::LocalDateTime;

class NotificationControlTest : public EngineTest {
protected:
    void TearDown() override {
        // The services go first, while the engine they were started under still runs. Resetting
        // the clock keeps this test's start time and zone from reaching the next one.
        services.reset();
        DeviceClock::Reset();
        EngineTest::TearDown();
    }
    // Boots the simulated phone at that local time and zone, with the controller in the scene.
    void Boot(LocalDateTime start, const std::string& zone = "UTC") {
        profile.device.localTimeAtStart = start;
        profile.device.timeZone = zone;
        services = std::make_unique<platform::Services>(profile);
        GameObject::Create("NotificationControl")->AddComponent<NotificationControl>();
        StepFrames(2);  // the start-up return cancels nothing yet
    }
    // Keeps the order of the pending list, which the comparisons expect to run from the earliest
    // reminder to the latest.
    static std::vector<std::string> FireTimes() {
        std::vector<std::string> out;
        for (const auto& n : notes::Pending()) out.push_back(n.notification.fireTime.ToString());
        return out;
    }

    platform::Profile profile;
    std::unique_ptr<platform::Services> services;
};

TEST_F(NotificationControlTest, RegistersTheChannelAndAsksForThePermission) {
    Boot({2025, 1, 6, 12, 0, 0});
    ASSERT_EQ(notes::Channels().size(), 1u);
    EXPECT_EQ(notes::Channels()[0], (notes::Channel{"default", "Default Channel", "generic",
                                                    notes::Importance::Default}));
    bool asked = false;
    for (auto& r : Trace::Captured("notification"))
        asked |= r.value("op", "") == "permission_request";
    EXPECT_TRUE(asked);
}

// Departures at 07:15, 18:55, 18:49 and 23:59: which reminders, and when.
struct DepartureCase {
    // Serves as both the boot time and the departure time, as the application leaves right after
    // Boot.
    LocalDateTime leave;
    std::vector<std::string> fires;
};

class DepartureTest : public NotificationControlTest,
                      public ::testing::WithParamInterface<DepartureCase> {};

// The first 16 characters of a fire time hold the date, hour and minute, as in 2025-01-07T10:15,
// so the comparison ignores seconds.
TEST_P(DepartureTest, ScheduleByClockTime) {
    Boot(GetParam().leave);
    GoToBackground();
    std::vector<std::string> fires = FireTimes();
    for (auto& f : fires) f = f.substr(0, 16);  // the frames before leaving add under a second
    EXPECT_EQ(fires, GetParam().fires);
}

// Leaving at 07:15 puts the targets in the night, and three whole hours bring them to 10:15.
// Leaving at 18:55 drops the day one reminder and keeps the other five. Leaving at 18:49 or 23:59
// keeps all six at the unchanged clock time.
INSTANTIATE_TEST_SUITE_P(
    Departures, DepartureTest,
    ::testing::Values(DepartureCase{{2025, 1, 6, 7, 15, 0},
                                    {"2025-01-07T10:15", "2025-01-08T10:15", "2025-01-09T10:15",
                                     "2025-01-13T10:15", "2025-01-20T10:15", "2025-02-03T10:15"}},
                      DepartureCase{{2025, 1, 6, 18, 55, 0},
                                    {"2025-01-08T18:55", "2025-01-09T18:55", "2025-01-13T18:55",
                                     "2025-01-20T18:55", "2025-02-03T18:55"}},
                      DepartureCase{{2025, 1, 6, 18, 49, 0},
                                    {"2025-01-07T18:49", "2025-01-08T18:49", "2025-01-09T18:49",
                                     "2025-01-13T18:49", "2025-01-20T18:49", "2025-02-03T18:49"}},
                      DepartureCase{{2025, 1, 6, 23, 59, 0},
                                    {"2025-01-07T23:59", "2025-01-08T23:59", "2025-01-09T23:59",
                                     "2025-01-13T23:59", "2025-01-20T23:59", "2025-02-03T23:59"}}));

TEST_F(NotificationControlTest, TextsFollowTheDaysAndDayFourteenRepeatsTheFirst) {
    Boot({2025, 1, 6, 20, 30, 0});
    GoToBackground();
    const auto pending = notes::Pending();
    // Has to stop the test on a mismatch, because the loop below indexes the six entries of order
    // by position.
    ASSERT_EQ(pending.size(), 6u);
    const auto& texts = NotificationControl::Texts();
    // Text index for days 1, 2, 3, 7, 14 and 28: day fourteen goes back to text 0 and day
    // twenty-eight has a text of its own.
    const int order[] = {0, 1, 2, 3, 0, 4};
    for (size_t i = 0; i < pending.size(); ++i) {
        EXPECT_EQ(pending[i].notification.title, "Zarnokel");
        EXPECT_EQ(pending[i].notification.text, texts[static_cast<size_t>(order[i])]);
        EXPECT_EQ(pending[i].channelId, "default");
    }
    // The text uses the typographic apostrophe, so a search with the plain one would not find it.
    EXPECT_NE(texts[2].find("today\u2019s"), std::string::npos);
}

TEST_F(NotificationControlTest, ReturnCancelsPendingAndDisplayedReminders) {
    profile.notifications.permissionGranted = true;
    Boot({2025, 1, 6, 20, 30, 0});
    GoToBackground();
    // One day is 86400 seconds; the extra 60 carry the clock past the fire time, so one of the six
    // reminders moves from pending to displayed.
    StayInBackground(86400.0f + 60.0f, 60.0f);  // day one fires while away
    EXPECT_EQ(notes::Displayed().size(), 1u);
    EXPECT_EQ(notes::Pending().size(), 5u);
    ReturnFromBackground();
    EXPECT_TRUE(notes::Displayed().empty());
    EXPECT_TRUE(notes::Pending().empty());
    EXPECT_TRUE(Debug::CapturedContains("application pause True"));
    EXPECT_TRUE(Debug::CapturedContains("application pause False"));
}

// Across a daylight-saving change a day is 23 or 25 hours: the clock time stays.
TEST_F(NotificationControlTest, DaysAreCalendarDaysAcrossDaylightSaving) {
    Boot({2025, 3, 29, 20, 30, 0}, "Europe/Berlin");  // clocks go forward on 30 March
    GoToBackground();
    const auto pending = notes::Pending();
    ASSERT_EQ(pending.size(), 6u);
    // The first day has only 23 hours. Adding 86400 seconds would land at 21:30 instead of 20:30.
    EXPECT_EQ(pending[0].notification.fireTime.ToString().substr(0, 16), "2025-03-30T20:30");
    EXPECT_EQ(pending[5].notification.fireTime.ToString().substr(0, 16), "2025-04-26T20:30");
    // The log gives the delay in seconds: 23 * 3600 = 82800. The frames before leaving can cost a
    // fraction of a second, which makes 82799 equally right.
    EXPECT_TRUE(Debug::CapturedContains("Send Noti82799") ||
                Debug::CapturedContains("Send Noti82800"));
}

TEST_F(NotificationControlTest, NightTargetsMoveInWholeHoursToTen) {
    using DT = LocalDateTime;
    // Only the hour changes, and minutes and seconds are kept: 00:05:09 moves by ten hours to
    // 10:05:09, and 09:59 becomes 10:59, not 10:00. A target at exactly 10:00:00 is already late
    // enough and stays.
    EXPECT_EQ(NotificationControl::DelayIfNeeded(DT{2025, 1, 7, 0, 5, 9}),
              (DT{2025, 1, 7, 10, 5, 9}));
    EXPECT_EQ(NotificationControl::DelayIfNeeded(DT{2025, 1, 7, 9, 59, 0}),
              (DT{2025, 1, 7, 10, 59, 0}));
    EXPECT_EQ(NotificationControl::DelayIfNeeded(DT{2025, 1, 7, 10, 0, 0}),
              (DT{2025, 1, 7, 10, 0, 0}));
    EXPECT_TRUE(NotificationControl::ShouldSetDayOne(DT{2025, 1, 7, 18, 49, 0}));
    // Day one is refused from 18:50, one minute after the accepted 18:49. The hour counts as well,
    // since 19:50 is accepted again.
    EXPECT_FALSE(NotificationControl::ShouldSetDayOne(DT{2025, 1, 7, 18, 50, 0}));
    EXPECT_TRUE(NotificationControl::ShouldSetDayOne(DT{2025, 1, 7, 19, 50, 0}));
}

}  // namespace
