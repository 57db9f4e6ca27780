#pragma once
// Shared pieces of the content tests: a temporary cache folder per test, a capture of the
// platform log, the fixture paths, and waiting for a handle on the loop.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ContentHandle.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "support/SourcePaths.h"

namespace platform::content::testing {

inline std::filesystem::path SamplesRoot() {
    return std::filesystem::path(CASINO_SOURCE_DIR) / "content";
}

inline std::filesystem::path CdnFixtures() {
    return std::filesystem::path(CASINO_SOURCE_DIR) / "tools/backend-sim/static/cdn/content-test";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under the system's temporary directory, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "content-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }

    // Every regular file below the folder, as paths relative to it, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_path, ec)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().lexically_relative(_path).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    std::filesystem::path _path;
};

// Collects the platform log while it lives.
class LogCapture {
public:
    LogCapture() {
        _previous =
            engine::PlatformLog::SetSink([this](engine::LogLevel level, std::string_view text) {
                lines.push_back({level, std::string(text)});
            });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::PlatformLog::SetSink(_previous); }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    bool Contains(engine::LogLevel level, const std::string& part) const {
        for (const auto& line : lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    engine::PlatformLog::Sink _previous;
};

inline bool WaitFor(engine::Loop& loop, const ContentHandle& handle, double seconds = 10) {
    return loop.RunUntil([&] { return handle.IsDone(); }, seconds);
}

}  // namespace platform::content::testing
