// The platform log's message event: every entry written on the main thread reaches its
// listeners before the sink, entries of other threads do not.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/PlatformLog.h"

namespace {

using platform::engine::LogLevel;
using platform::engine::PlatformLog;

// Listeners receive string views, so the text is copied into strings that can be checked after the
// call has returned.
struct Heard {
    std::string message;
    std::string stackTrace;
    LogLevel level;
};

class PlatformLogTest : public ::testing::Test {
protected:
    PlatformLogTest() {
        // The sink is set through a static function and so outlives a single test; the previous
        // one is kept to be put back.
        _previous = PlatformLog::SetSink(
            [this](LogLevel, std::string_view text) { sunk.emplace_back(text); });
        _listening = PlatformLog::MessageReceived().SubscribeScoped(
            [this](std::string_view message, std::string_view stack, LogLevel level) {
                heard.push_back({std::string(message), std::string(stack), level});
                // Counts the sink's entries at the moment of hearing. For two entries this gives 0
                // and 1; a sink that ran first would give 1 and 2.
                heardBeforeSink.push_back(sunk.size());
            });
    }
    // The sink writes to a member, so it is replaced before the members are destroyed.
    ~PlatformLogTest() override { PlatformLog::SetSink(std::move(_previous)); }

    std::vector<Heard> heard;
    std::vector<std::size_t> heardBeforeSink;
    std::vector<std::string> sunk;

private:
    PlatformLog::Sink _previous;
    // Declared last and so destroyed first, before the vectors its listener fills.
    platform::engine::Subscription _listening;
};

TEST_F(PlatformLogTest, ListenersHearEveryEntryBeforeTheSink) {
    PlatformLog::Write(LogLevel::Warning, "socket closed");
    PlatformLog::Write(LogLevel::Error, "boom");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, "socket closed");
    EXPECT_EQ(heard[0].level, LogLevel::Warning);
    EXPECT_EQ(heard[0].stackTrace, "");
    EXPECT_EQ(heard[1].level, LogLevel::Error);
    EXPECT_EQ(heardBeforeSink, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(sunk, (std::vector<std::string>{"socket closed", "boom"}));
}

TEST_F(PlatformLogTest, EntriesOfAnotherThreadReachOnlyTheSink) {
    std::thread other([] { PlatformLog::Write(LogLevel::Log, "from elsewhere"); });
    // The join makes it sound to read the vectors here, as the other thread has finished writing.
    other.join();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sunk, std::vector<std::string>{"from elsewhere"});
}

}  // namespace
