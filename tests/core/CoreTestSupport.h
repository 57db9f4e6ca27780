/*
 * Redirects global state of the platform and core layers while a test object lives and puts it
 * back when that object dies. One class swaps the platform log's sink for a recorder. The other
 * feeds device information, locale and screen to the code under test from a settings struct that
 * the test may edit and apply again. Because both act on process-wide state, a test keeps them
 * alive for as long as it runs the code under test. The build settings helpers are plain
 * functions: one makes a JSON document that a test may alter, the other turns it into settings
 * without installing them.
 */
#pragma once
// Helpers shared by the tests of the core layer: a log capture, a device platform whose
// answers a test sets, and build settings made from a small JSON document.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/BuildSettings.h"
#include "core/config/Device.h"
#include "foundation/Log.h"
#include "platform/device/info/DeviceInfo.h"
#include "platform/device/locale/DeviceLocale.h"
#include "platform/engine/PlatformLog.h"
#include "platform/ui/Screen.h"

namespace coretest {

using platform::engine::LogLevel;

// Every line the platform log receives while it lives, with its level.
class LogCapture {
public:
    // The defaulted comparison lets a test compare whole vectors of lines with EXPECT_EQ.
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    // Log settings and tags go back to their defaults first, so that what an earlier test
    // configured does not shape the captured text. The sink stores a copy of the text, since a
    // string_view does not own its characters.
    LogCapture() {
        foundation::Log::SetLogSettings(foundation::LogSettings{});
        foundation::Log::SetLogTags({});
        _previous =
            platform::engine::PlatformLog::SetSink([this](LogLevel level, std::string_view text) {
                lines.push_back({level, std::string(text)});
            });
    }
    // Puts back the sink found at construction, so nested captures must end in reverse order. The
    // installed sink holds this object's address, which is also why copying is deleted.
    ~LogCapture() { platform::engine::PlatformLog::SetSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Hands over the lines and leaves the list empty, so the next check sees just what was logged
    // since. Texts, in contrast, leaves the list as it is.
    std::vector<Line> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    std::vector<Line> lines;

private:
    platform::engine::PlatformLog::Sink _previous;
};

// Lets GoogleTest print a line readably when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const LogCapture::Line& line) {
    return out << platform::engine::PlatformLog::LevelName(line.level) << ": " << line.text;
}

// Makes the platform report another device for the lifetime of the object: the device
// information, the exact locale and the screen; restores the development defaults after.
class DeviceOverride {
public:
    DeviceOverride() {
        settings.deviceUniqueId = "dev-0001";
        settings.applicationIdentifier = "com.example.vantaro";
        settings.productName = "Vantaro Windows";
        settings.appVersion = "3.2.1";
        platform::ui::Screen::Reset();
        SetLocale("en_GB");
        Apply();
    }
    // Clears the device services as well, although the constructor sets none: tests install their
    // own, and those must not reach the next test.
    ~DeviceOverride() {
        core::app::Device::SetDeviceInfo(nullptr);
        core::app::Device::SetServices({});
        platform::device::DeviceLocale::SetOverride(std::nullopt);
        platform::ui::Screen::Reset();
    }
    DeviceOverride(const DeviceOverride&) = delete;
    DeviceOverride& operator=(const DeviceOverride&) = delete;

    // Installs a device built from `settings` (call again after changing them).
    void Apply() {
        // Builds a new immutable device object on each call, so an edit to the settings has no
        // effect until this runs.
        core::app::Device::SetDeviceInfo(std::make_shared<const platform::device::DeviceInfo>(
            std::filesystem::path(), settings));
    }
    void SetPlatform(platform::device::RuntimePlatform platform) {
        settings.platform = platform;
        Apply();
    }
    // Goes straight to the locale override and not through the settings, so no Apply is needed
    // afterwards.
    void SetLocale(std::string localeId) { platform::device::DeviceLocale::SetOverride(localeId); }

    platform::device::DeviceInfo::Settings settings;
};

// A complete, valid build settings document with recognisable values.
inline nlohmann::ordered_json SampleSettings() {
    // The ordered JSON type keeps insertion order, so the dumped text lists the environments as
    // they are added here: LIVE, Staging1 to Staging18, local.
    nlohmann::ordered_json environments = nlohmann::ordered_json::object();
    environments["LIVE"] = {{"primary", "https://api.one.invalid"},
                            {"fallback", "https://api.two.invalid"},
                            {"web", "https://www.one.invalid"}};
    for (int i = 1; i <= 18; ++i) {
        std::string host = "https://api.s" + std::to_string(i) + ".invalid";
        environments["Staging" + std::to_string(i)] = {
            {"primary", host},
            {"fallback", host},
            {"web", "https://cdn.s" + std::to_string(i) + ".invalid"}};
    }
    environments["local"] = {{"server", "Staging2"},
                             {"primary", "http://127.0.0.1:9"},
                             {"fallback", "http://127.0.0.1:9"},
                             {"web", "http://127.0.0.1:9"}};
    // Identifiers are not unique here: AmazonVantaro repeats that of AndroidVantaro, and Edition18
    // that of Edition17. WindowsVantaro holds a product name, the same one DeviceOverride reports.
    nlohmann::ordered_json bundles = {{"AndroidVantaro", "com.example.vantaro"},
                                      {"IOSVantaro", "com.example.vantaro.ios"},
                                      {"Edition3", "com.example.e3"},
                                      {"Edition4", "com.example.e4"},
                                      {"Edition5", "com.example.e5"},
                                      {"Edition6", "com.example.e6"},
                                      {"HuaweiVantaro", "com.example.vantaro.hw"},
                                      {"AmazonVantaro", "com.example.vantaro"},
                                      {"Edition10", "com.example.e10"},
                                      {"Edition11", "com.example.e11"},
                                      {"Tavrin", "com.example.tavrin"},
                                      {"Edition13", "com.example.e13"},
                                      {"WindowsVantaro", "Vantaro Windows"},
                                      {"Edition15", "com.example.e15"},
                                      {"Edition16", "com.example.e16"},
                                      {"Edition17", "com.example.e17"},
                                      {"Edition18", "com.example.e17"},
                                      {"Kalvo", "com.example.kalvo"}};
    return {{"environment", "Staging1"},
            {"environments", environments},
            {"bundles", bundles},
            {"staticUrl", "https://static.one.invalid/"},
            {"cdnUrl", "https://cdn.one.invalid"},
            {"quickPlayPassword", "demo-fake-key"}};
}

// Goes through text and not directly from the JSON object, so tests use the settings' own parser.
inline core::Configuration::BuildSettings SettingsFrom(const nlohmann::ordered_json& document) {
    return core::Configuration::BuildSettings::FromText(document.dump(), "test settings");
}

}  // namespace coretest
