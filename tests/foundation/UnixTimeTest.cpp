/*
 * Checks the conversion between 32-bit epoch seconds and calendar dates, the clamping at the ends
 * of the range, and the current time against a replaceable clock. Local results depend on the
 * process-wide TZ variable, so a test that reads local dates calls Zone before its first
 * conversion. TearDown restores both globals, TZ and the clock, so no test inherits another's
 * settings.
 */
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "FoundationFixture.h"
#include "foundation/UnixTime.h"

namespace foundationtest {
namespace {

using foundation::DateTime;
using foundation::DateTimeKind;
using foundation::UnixTime;
using namespace std::chrono;

// Runs a test in a fixed time zone (POSIX rules, no zone files needed) and puts the
// process's zone and clock back afterwards.
class UnixTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = getenv("TZ")) {
            _previous = tz;
        }
    }
    void TearDown() override {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            // A variable that was unset must be removed again, since an empty TZ is still a
            // setting of its own.
            unsetenv("TZ");
        }
        tzset();
        UnixTime::SetClock({});
    }
    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. Summer time runs from the
    // last Sunday of March to the last Sunday of October, ending at 03:00.
    static constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

private:
    std::optional<std::string> _previous;
};

TEST_F(UnixTimeTest, ToDateTimeShowsTheEpochInLocalTime) {
    Zone("UTC0");
    EXPECT_EQ(UnixTime::ToDateTime(0),
              DateTime::FromCalendar(1970, 1, 1, 0, 0, 0, DateTimeKind::Local));
    Zone("EET-2");
    const DateTime epoch = UnixTime::ToDateTime(0);
    EXPECT_EQ(epoch, DateTime::FromCalendar(1970, 1, 1, 2, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(epoch.Date(), year(1970) / January / 1);
    EXPECT_EQ(epoch.TimeOfDay().hours(), hours(2));
    EXPECT_EQ(UnixTime::TimestampToDateTime(0), epoch);
}

TEST_F(UnixTimeTest, TimestampsRoundTripThroughLocalDates) {
    Zone(kBerlin);
    // 1711846799 and 1711846800 are the seconds on either side of the 2024 spring change, 01:59:59
    // and 03:00:00 local. 1729994400 is 03:00 after the autumn change, just past the hour that
    // occurs twice.
    for (std::int64_t t :
         {std::int64_t{0}, std::int64_t{1000000000}, std::int64_t{1711846799},
          std::int64_t{1711846800}, std::int64_t{1729994400}, std::int64_t{2147483647}}) {
        EXPECT_EQ(UnixTime::ToTimestamp(UnixTime::ToDateTime(t)), t) << t;
    }
    // Summer time: 2024-07-01 12:00 in Berlin is 10:00 UTC.
    const DateTime summer = DateTime::FromCalendar(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(UnixTime::ToTimestamp(summer), 1719828000);
    EXPECT_EQ(summer.ToUniversalTime(),
              DateTime::FromCalendar(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(summer.ToUniversalTime().ToLocalTime(), summer);
}

TEST_F(UnixTimeTest, KindDecidesHowADateIsRead) {
    Zone("EET-2");
    const auto at = [](DateTimeKind kind) {
        return UnixTime::ToTimestamp(DateTime::FromCalendar(2001, 9, 9, 1, 46, 40, kind));
    };
    EXPECT_EQ(at(DateTimeKind::Utc), 1000000000);
    EXPECT_EQ(at(DateTimeKind::Local), 1000000000 - 7200);
    EXPECT_EQ(at(DateTimeKind::Unspecified), 1000000000 - 7200) << "unspecified is local";
}

TEST_F(UnixTimeTest, TimestampsAreClampedTo32Bits) {
    Zone("UTC0");
    // 2100 is 4102444800 and 1900 is -2208988800, both outside the int range.
    EXPECT_EQ(UnixTime::ToTimestamp(DateTime::FromCalendar(2100, 1, 1, 0, 0, 0, DateTimeKind::Utc)),
              std::numeric_limits<int>::max());
    EXPECT_EQ(UnixTime::ToTimestamp(DateTime::FromCalendar(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc)),
              std::numeric_limits<int>::min());
}

TEST_F(UnixTimeTest, CurrentTimeAndTimePassed) {
    UnixTime::SetClock(
        [] { return system_clock::time_point(seconds(1700000000) + milliseconds(900)); });
    // The extra 900 ms are cut off, not rounded up.
    EXPECT_EQ(UnixTime::CurrentTime(), 1700000000);
    EXPECT_EQ(UnixTime::TimePassedSince(1699999940), seconds(60));
    EXPECT_EQ(UnixTime::TimePassedSince(1700000030), seconds(-30)) << "a future timestamp";
    UnixTime::SetClock({});
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // The two clock readings may fall in different seconds, hence the tolerance.
    EXPECT_NEAR(UnixTime::CurrentTime(), now, 2);
}

TEST_F(UnixTimeTest, DifferenceAndMilliseconds) {
    EXPECT_EQ(UnixTime::Difference(100, 160), seconds(60));
    EXPECT_EQ(UnixTime::Difference(160, 100), seconds(60));
    EXPECT_EQ(UnixTime::FromMilliseconds(1999), 1);
    // Division truncates towards zero; rounding down would give -2.
    EXPECT_EQ(UnixTime::FromMilliseconds(-1999), -1);
    EXPECT_EQ(UnixTime::FromMilliseconds(1700000000123), 1700000000);
    EXPECT_EQ(UnixTime::FromMilliseconds(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace foundationtest
