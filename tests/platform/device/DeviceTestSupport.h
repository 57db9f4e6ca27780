#pragma once
// Shared pieces of the device tests: a fresh temporary folder per test and a capture of the
// platform log.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/PlatformLog.h"

namespace platform::device::testing {

// Captures platform log lines for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        _previous =
            engine::PlatformLog::SetSink([this](engine::LogLevel level, std::string_view t) {
                _lines.push_back({level, std::string(t)});
            });
    }
    ~LogCapture() { engine::PlatformLog::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : _lines) {
            texts.push_back(line.second);
        }
        return texts;
    }
    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : _lines) {
            if (line.first == level) {
                texts.push_back(line.second);
            }
        }
        return texts;
    }
    bool Contains(std::string_view part) const {
        for (const auto& line : _lines) {
            if (line.second.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
    engine::PlatformLog::Sink _previous;
};

// A temporary folder, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "device-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace platform::device::testing
