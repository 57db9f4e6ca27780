#pragma once
// Shared pieces of the foundation tests: a capture of the platform log that also puts the
// logger's process-wide state back to its defaults, a frame loop on a manual clock, and a
// fresh temporary folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"

namespace foundationtest {

using platform::engine::LogLevel;

struct LogLine {
    LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

inline void PrintTo(const LogLine& line, std::ostream* out) {
    *out << platform::engine::PlatformLog::LevelName(line.level) << ": " << line.text;
}

inline void ResetLogger() {
    foundation::Log::SetLogSettings({});
    foundation::Log::SetLogTags({});
    foundation::Log::SetIsBuild(true);
    foundation::Log::CrashlyticsTraceImpl = {};
    foundation::Log::BugsnagTraceImpl = {};
    foundation::Log::BreadcrumbTraceImpl = {};
}

// Captures every platform log line for its lifetime.
class LogCapture {
public:
    LogCapture() {
        ResetLogger();
        _previous =
            platform::engine::PlatformLog::SetSink([this](LogLevel level, std::string_view text) {
                lines.push_back({level, std::string(text)});
            });
    }
    ~LogCapture() {
        platform::engine::PlatformLog::SetSink(std::move(_previous));
        ResetLogger();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Take() { return std::exchange(lines, {}); }

    std::vector<LogLine> lines;

private:
    platform::engine::PlatformLog::Sink _previous;
};

// A temporary folder removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "foundation-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A frame loop on a manual clock (60 frames per second) with the log captured.
class LoopTest : public ::testing::Test {
protected:
    LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
};

class Host : public platform::engine::Component {};

}  // namespace foundationtest
