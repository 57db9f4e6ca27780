// The duel's daily window: strict edges, a window past midnight checked from yesterday too,
// unreadable texts counted as closed with a warning, the high-roller check, other event types
// leaving the stored window alone, and the service made by an activation.

#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/CoreTestSupport.h"
#include "core/network/requests/session/EventConfigResponseData.h"
#include "features/competitions/highrollerduel/DuelWindow.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace highrollerdueleventtest {
namespace {

using features::competitions::HighrollerDuel::DuelWindow;
using features::competitions::HighrollerDuel::Event;
using namespace std::chrono;

// 2026-12-28 on the device's calendar.
const local_seconds Day = local_days(year(2026) / December / 28);

// A plain sum on Day without a range check, in local time and without a time zone.
local_seconds At(int hour, int minute, int second = 0, int dayOffset = 0) {
    return Day + days(dayOffset) + hours(hour) + minutes(minute) + seconds(second);
}

// One row of the table: the window's two texts, the server's time to test and the expected answer.
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct WindowCase {
    const char* name;
    const char* start;
    const char* end;
    local_seconds server;
    bool open;
};

class DuelWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DuelWindowTest, OpenStrictlyBetweenStartAndEnd) {
    const auto& c = GetParam();
    // The device's time stays at noon in all cases and supplies the date; the server's time is
    // what moves in and out of the window.
    const auto window = DuelWindow::Evaluate(c.start, c.end, Day + hours(12), c.server);
    EXPECT_EQ(window.open, c.open);
    // A closed window still reports both of its edges, and the end comes after the start even when
    // the texts read 22:00 and 02:00, because such an end belongs to the next day.
    ASSERT_TRUE(window.start && window.end);
    EXPECT_LT(*window.start, *window.end);
}

// At 01:00 today's window from 22:00 has not begun, but yesterday's, from the 27th at 22:00 to the
// 28th at 02:00, is still open. Equal texts last a full day, so 09:00 falls into the window that
// began yesterday at 10:00. "ab:30" is read as 00:30, which puts 00:45 inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuelWindowTest,
    ::testing::Values(WindowCase{"At1759", "18:00", "22:00", At(17, 59), false},
                      WindowCase{"AtTheStart", "18:00", "22:00", At(18, 0, 0), false},
                      WindowCase{"OneSecondIn", "18:00", "22:00", At(18, 0, 1), true},
                      WindowCase{"At2159", "18:00", "22:00", At(21, 59), true},
                      WindowCase{"AtTheEnd", "18:00", "22:00", At(22, 0), false},
                      WindowCase{"At2230", "18:00", "22:00", At(22, 30), false},
                      WindowCase{"PastMidnightAt2300", "22:00", "02:00", At(23, 0), true},
                      WindowCase{"PastMidnightAt0100", "22:00", "02:00", At(1, 0), true},
                      WindowCase{"PastMidnightAt0300", "22:00", "02:00", At(3, 0), false},
                      WindowCase{"EndEqualsStartIsADay", "10:00", "10:00", At(9, 0), true},
                      WindowCase{"LettersCountAsZero", "ab:30", "01:00", At(0, 45), true}),
    [](const auto& param) { return std::string(param.param.name); });

// Covers a text without a colon, missing texts, an hour past the day and a minute past the hour.
// One bad text is enough: "18:00" with no end gives no start either.
TEST(DuelWindowTimes, UnreadableTextsGiveNoWindow) {
    for (const auto& [start, end] :
         {std::pair<std::optional<std::string_view>, std::optional<std::string_view>>{"ab",
                                                                                      "22:00"},
          {"18:00", std::nullopt},
          {std::nullopt, std::nullopt},
          {"25:00", "26:00"},
          {"18:00", "18:61"}}) {
        const auto window = DuelWindow::Evaluate(start, end, Day, At(19, 0));
        EXPECT_FALSE(window.open);
        EXPECT_FALSE(window.start);
    }
    // With a colon present, letters count as zero hours; "ab" alone, in the table above, is
    // unreadable.
    EXPECT_EQ(DuelWindow::ParseTimeOfDay("ab:30"), minutes(30));
    EXPECT_EQ(DuelWindow::ParseTimeOfDay("7:5"), hours(7) + minutes(5));
}

class HighrollerDuelEventTest : public ::testing::Test {
protected:
    // The services go in before the component is made, so the event finds them from its first
    // frame. Two of them read the fixture's members at each call, which lets a test change the
    // time or the status afterwards.
    HighrollerDuelEventTest() {
        Event::Services services;
        services.serverNow = [this] { return now; };
        services.deviceNow = [] { return Day + hours(12); };
        services.isHighroller = [this] { return highroller; };
        Event::SetServices(std::move(services));
        event = &loop.Scenes().ActiveScene().CreateObject("Duel").AddComponent<Event>();
        loop.RunFrame();
    }
    // The services are static and two of them capture this fixture, so they must be cleared before
    // it goes.
    ~HighrollerDuelEventTest() override { Event::SetServices({}); }

    // Takes the output as raw text, so a test can also pass something that is not JSON.
    static core::network::EventConfigResponseData Entry(const std::string& type,
                                                        const std::string& output) {
        core::network::EventConfigResponseData entry("duel-1", type);
        entry.OutputDataAsJson = output;
        return entry;
    }

    coretest::LogCapture log;
    platform::engine::ManualClock clock;
    // Built on the clock above, which has to be declared first so that it outlives the loop.
    platform::engine::Loop loop{clock};
    // Points into the scene, which owns the component.
    Event* event = nullptr;
    // Inside the 18:00 to 22:00 window, so the answer there hangs on the high-roller status.
    local_seconds now = At(19, 0);
    bool highroller = true;
};

TEST_F(HighrollerDuelEventTest, TheWindowIsStoredWhateverTheAnswer) {
    const auto duel = Entry("highrollerduell", R"({"start_interval": "18:00",
                                                   "end_interval": "22:00"})");
    EXPECT_TRUE(event->IsEvent(duel));
    // Same entry, same time: the status alone turns the answer to false, yet both edges must be
    // stored.
    highroller = false;
    EXPECT_FALSE(event->IsEvent(duel));
    EXPECT_EQ(event->StartEventTime(), At(18, 0));
    EXPECT_EQ(event->EndEventTime(), At(22, 0));
    // An entry of another type is refused before its window is taken over; otherwise the start
    // would now be 01:00.
    EXPECT_FALSE(event->IsEvent(Entry("competitions2", R"({"start_interval": "01:00",
                                                             "end_interval": "02:00"})")));
    EXPECT_EQ(event->StartEventTime(), At(18, 0));
    EXPECT_TRUE(log.Texts(coretest::LogLevel::Warning).empty());
}

TEST_F(HighrollerDuelEventTest, AnUnreadableWindowIsClosedWithOneWarning) {
    for (const std::string output : {R"({"start_interval": "ab"})", "not json", "[]"}) {
        // Empties the log, so the count of one warning holds for each text by itself.
        log.Take();
        EXPECT_FALSE(event->IsEvent(Entry("highrollerduell", output))) << output;
        EXPECT_EQ(log.Texts(coretest::LogLevel::Warning).size(), 1u) << output;
        EXPECT_FALSE(event->StartEventTime()) << output;
    }
}

}  // namespace
}  // namespace highrollerdueleventtest
