/*
 * Makes a new folder under the gtest temporary directory and points the static log sink at a list
 * in the fixture; the destructor undoes both. A test passes Temp() to the code it exercises, then
 * checks the log through Lines() or Errors(). The free helpers look at a folder from outside, by
 * raw names and bytes, so a test can inspect or alter what is stored.
 */
#pragma once
// Shared fixture of the storage tests: a fresh temporary folder per test and a capture of the
// platform log.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/PlatformLog.h"

namespace platform::storage::testing {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Names directly inside a folder as the disk has them, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The one name in `folder` that starts with `prefix`, or "" when there is not exactly one.
inline std::string OnlyNameStartingWith(const std::filesystem::path& folder,
                                        const std::string& prefix) {
    std::string found;
    int count = 0;
    for (const auto& name : NamesIn(folder)) {
        if (name.rfind(prefix, 0) == 0) {
            found = name;
            ++count;
        }
    }
    return count == 1 ? found : std::string();
}

inline std::string ReadRaw(const std::filesystem::path& path) {
    // Binary mode keeps line endings and zero bytes as stored. A file that cannot be opened reads
    // as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class StorageTestFolder : public ::testing::Test {
protected:
    StorageTestFolder() {
        // mkdtemp writes the generated name over the six X characters, so the string has to be
        // writable and holds the real path afterwards.
        std::string pattern = ::testing::TempDir() + "storage-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        }
        _folder = pattern;
        // The sink captures this, so it must not stay installed longer than the fixture lives; the
        // sink it displaces is kept for the destructor.
        _previousSink =
            engine::PlatformLog::SetSink([this](engine::LogLevel level, std::string_view text) {
                _lines.push_back({level, std::string(text)});
            });
    }

    ~StorageTestFolder() override {
        // Restored before the members go away: a line logged later would otherwise be appended to
        // a destroyed _lines.
        engine::PlatformLog::SetSink(std::move(_previousSink));
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

    const std::filesystem::path& Temp() const { return _folder; }
    const std::vector<LogLine>& Lines() const { return _lines; }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : _lines) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }

private:
    std::filesystem::path _folder;
    std::vector<LogLine> _lines;
    engine::PlatformLog::Sink _previousSink;
};

}  // namespace platform::storage::testing
