/*
 * Filters log messages by channel tag and settings, adds the channel's prefix and sends them to
 * the platform log or to optional trace hooks. Settings, registered tags and the build flag live
 * in one shared LogState. Prints first get a route from RoutePrint and are formatted only if they
 * are kept, whereas warnings depend on the log mode alone and errors are not filtered. Tags must
 * be registered through SetLogTags or RegisterAllChannels before they are recognised; until then
 * they count as untagged and get no prefix.
 */
#include "foundation/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "foundation/LogChannels.h"
#include "foundation/internal/Ascii.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Random.h"

namespace foundation {
namespace {

using platform::engine::LogLevel;
using platform::engine::PlatformLog;

// The buffer holds two digits and the terminator, so the value must lie in 0 to 255, which is the
// range Byte returns.
std::string Hex(int value) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", value);
    return digits;
}

// Clamping first keeps out-of-range colours within two hex digits. A component of 0.5 gives 127.5,
// which rounds to 128, or 80 in hex.
int Byte(float component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

struct LogState {
    bool isBuild = true;
    std::string unicornPrefix;
    std::vector<LogTag> logTags;
    foundation::LogSettings settings;

    // Runs while the static in LogShared is still being built, so nothing called from here may use
    // LogShared. RndCol meets that rule. Each character gets its own random colour once, and the
    // prefix then stays the same for the whole run.
    LogState() {
        for (char c : std::string_view("[UNICORN]")) {
            unicornPrefix += Log::RndCol(std::string_view(&c, 1));
        }
        PlatformLog::SetStackTraceEnabled(LogLevel::Log, !isBuild);
    }
};

LogState& LogShared() {
    static LogState state;
    return state;
}

// Ignores case, and the first match wins if a name is registered twice. The pointer refers into
// the shared vector and is invalid once SetLogTags replaces it.
const LogTag* FindTag(std::string_view tag) {
    if (tag.empty()) {
        return nullptr;
    }
    for (const auto& logTag : LogShared().logTags) {
        if (internal::EqualsIgnoreCase(logTag.name, tag)) {
            return &logTag;
        }
    }
    return nullptr;
}

enum class PrintRoute { Drop, Log, Breadcrumb };

// Where a print goes; decided before anything is formatted.
PrintRoute RoutePrint(std::string_view tag) {
    const auto& settings = LogShared().settings;
    // This switch outranks everything below, so prints then reach the log even when their tag is
    // disabled or breadcrumbs are selected.
    if (settings.forceShowAll) {
        return PrintRoute::Log;
    }
    if (!Log::ShouldLogTagDisplay(tag)) {
        return PrintRoute::Drop;
    }
    // Tested before the log mode, so prints still become breadcrumbs when the mode would keep them
    // out of the log.
    if (settings.printsToBreadcrumbs) {
        return PrintRoute::Breadcrumb;
    }
    return settings.logTypeMode == LogSettings::LogMode::PrintsWarningsErrors ? PrintRoute::Log
                                                                              : PrintRoute::Drop;
}

void PrintRouted(PrintRoute route, std::string_view message, std::string_view tag) {
    if (route == PrintRoute::Log) {
        PlatformLog::Write(LogLevel::Log, Log::FormatMessage(message, tag));
    } else if (route == PrintRoute::Breadcrumb) {
        Log::Breadcrumb(Log::FormatMessage(message, tag));
    }
}

}  // namespace

std::string LogTag::GetPrefixString(bool formatted) const {
    if (!showPrefix) {
        return {};
    }
    if (!formatted) {
        return "[" + Prefix() + "]";
    }
    std::string text = prefixBold ? "<b>" : "";
    // An orange of (1, 0.5, 0, 1) gives "<color=#FF8000FF>", with alpha as the last pair.
    text += "<color=#" + Hex(Byte(prefixColor.r)) + Hex(Byte(prefixColor.g)) +
            Hex(Byte(prefixColor.b)) + Hex(Byte(prefixColor.a)) + ">[" + Prefix() + "]</color>";
    if (prefixBold) {
        text += "</b>";
    }
    return text;
}

bool LogSettings::HasTag(std::string_view tag) const {
    return std::any_of(tags.begin(), tags.end(),
                       [&](const std::string& t) { return internal::EqualsIgnoreCase(t, tag); });
}

void LogSettings::RemoveNonExistingTags(const std::vector<LogTag>& logTags) {
    // Walks backwards so that an erase shifts only entries already checked. The test compares
    // before it decrements, so the unsigned index ends the loop at zero and an empty list is never
    // entered.
    for (std::size_t i = tags.size(); i-- > 0;) {
        const bool exists = std::any_of(logTags.begin(), logTags.end(), [&](const LogTag& t) {
            return internal::EqualsIgnoreCase(t.name, tags[i]);
        });
        if (!exists) {
            tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

const LogSettings& Log::LogSettings() {
    return LogShared().settings;
}

void Log::SetLogSettings(foundation::LogSettings settings) {
    LogShared().settings = std::move(settings);
}

const std::vector<LogTag>& Log::LogTags() {
    return LogShared().logTags;
}

void Log::SetLogTags(std::vector<LogTag> logTags) {
    LogShared().logTags = std::move(logTags);
}

// Replaces the whole list, including tags set by hand. Once registered, a channel is shown only if
// the settings list it, where before it followed showUntaggedLogs.
void Log::RegisterAllChannels() {
    std::vector<LogTag> tags;
    for (const auto channel : LogChannel::Known()) {
        LogTag tag;
        tag.name = std::string(channel);
        tags.push_back(std::move(tag));
    }
    SetLogTags(std::move(tags));
}

bool Log::IsBuild() {
    return LogShared().isBuild;
}

void Log::SetIsBuild(bool isBuild) {
    LogShared().isBuild = isBuild;
    // Keeps the platform's stack traces in step with the flag, as the LogState constructor did for
    // the initial value.
    PlatformLog::SetStackTraceEnabled(LogLevel::Log, !isBuild);
}

const std::string& Log::UnicornPrefix() {
    return LogShared().unicornPrefix;
}

void Log::Print(std::string_view message, std::string_view tag) {
    PrintRouted(RoutePrint(tag), message, tag);
}

// Lets a caller skip building an expensive message. It is also true for the breadcrumb route,
// whether or not a breadcrumb hook is set.
bool Log::WillPrint(std::string_view tag) {
    return RoutePrint(tag) != PrintRoute::Drop;
}

void Log::Print(std::string_view message, const platform::engine::Object*, std::string_view tag) {
    Print(message, tag);
}

void Log::PrintJson(const nlohmann::ordered_json& obj, std::string_view tag) {
    // The route is settled first because dumping a large document is wasted work if the print is
    // dropped.
    const PrintRoute route = RoutePrint(tag);
    if (route != PrintRoute::Drop) {
        PrintRouted(route, obj.dump(2), tag);
    }
}

void Log::Unicorn(std::string_view message, std::string_view tag) {
    const PrintRoute route = RoutePrint(tag);
    if (route == PrintRoute::Drop) {
        return;
    }
    // Builds get a plain marker, and elsewhere the coloured prefix and bold markup are used.
    std::string highlighted = LogShared().isBuild ? "[UNICORN] " + std::string(message)
                                                  : "<b>" + LogShared().unicornPrefix + " " +
                                                        std::string(message) + "</b>";
    if (route == PrintRoute::Log) {
        // The highlight replaces the channel prefix on the log.
        PlatformLog::Write(LogLevel::Log, highlighted);
    } else {
        Breadcrumb(FormatMessage(highlighted, tag));
    }
}

void Log::Unicorn(std::string_view message, const platform::engine::Object*, std::string_view tag) {
    Unicorn(message, tag);
}

void Log::Warning(std::string_view message, std::string_view tag) {
    const auto& settings = LogShared().settings;
    // The tag only selects the prefix here: a warning on a disabled channel is still written
    // unless the mode is Errors.
    if (settings.forceShowAll || settings.logTypeMode != LogSettings::LogMode::Errors) {
        PlatformLog::Write(LogLevel::Warning, FormatMessage(message, tag));
    }
}

void Log::Warning(std::string_view message, const platform::engine::Object*, std::string_view tag) {
    Warning(message, tag);
}

void Log::Error(std::string_view message, std::string_view tag) {
    PlatformLog::Write(LogLevel::Error, FormatMessage(message, tag));
    // The hook receives the bare message as both type and description, without the channel prefix
    // that the log line carries.
    if (CrashlyticsTraceImpl) {
        const std::string text(message);
        CrashlyticsTraceImpl(text, text);
    }
}

void Log::Error(std::string_view message, const platform::engine::Object*, std::string_view tag) {
    Error(message, tag);
}

void Log::Trace(std::string_view messageType, std::string_view messageDescription,
                std::string_view tag, const platform::engine::Object*) {
    // An empty tag skips the log line but not the hook below.
    if (!tag.empty()) {
        const std::string text =
            messageType == messageDescription
                ? FormatMessage(messageDescription, tag)
                : FormatMessage(std::string(messageType) + " - " + std::string(messageDescription),
                                tag);
        PlatformLog::Write(LogLevel::Error, text);
    }
    if (BugsnagTraceImpl) {
        BugsnagTraceImpl(std::string(messageType), std::string(messageDescription));
    }
}

void Log::TraceCrashlytics(std::string_view messageType, std::string_view messageDescription) {
    if (CrashlyticsTraceImpl) {
        CrashlyticsTraceImpl(std::string(messageType), std::string(messageDescription));
    }
}

void Log::Breadcrumb(std::string_view messageType, std::optional<BreadcrumbMetadata> metadata) {
    // Without a hook the breadcrumb is silently dropped. No tag or mode is checked here, because
    // RoutePrint has already done so for prints.
    if (BreadcrumbTraceImpl) {
        BreadcrumbTraceImpl(std::string(messageType), metadata);
    }
}

std::string Log::RndCol(std::string_view text) {
    // Hue uniformly at random; saturation and value full.
    const double h6 = platform::engine::Random::Value() * 6.0;
    // The hue circle is cut into six sectors, each with one channel full, one moving and one at
    // zero. A random value of 0.5 gives 3.0, so sector 3 with falling at 1, which is cyan, 00FFFF.
    // The remainder folds a value of exactly 1.0 back to sector 0, which is red.
    const int sector = static_cast<int>(h6) % 6;
    const double f = h6 - std::floor(h6);
    const double rising = f;
    const double falling = 1.0 - f;
    double r = 0;
    double g = 0;
    double b = 0;
    switch (sector) {
        case 0:
            r = 1, g = rising;
            break;
        case 1:
            r = falling, g = 1;
            break;
        case 2:
            g = 1, b = rising;
            break;
        case 3:
            g = falling, b = 1;
            break;
        case 4:
            r = rising, b = 1;
            break;
        default:
            r = 1, b = falling;
            break;
    }
    return "<color=#" + Hex(Byte(static_cast<float>(r))) + Hex(Byte(static_cast<float>(g))) +
           Hex(Byte(static_cast<float>(b))) + ">" + std::string(text) + "</color>";
}

// A registered tag needs an entry in the settings. An empty or unregistered one depends on
// showUntaggedLogs alone, even if the settings name it.
bool Log::ShouldLogTagDisplay(std::string_view tag) {
    if (FindTag(tag)) {
        return LogShared().settings.HasTag(tag);
    }
    return LogShared().settings.showUntaggedLogs;
}

std::string Log::FormatMessage(std::string_view message, std::string_view tag) {
    const LogTag* logTag = FindTag(tag);
    if (!logTag) {
        return std::string(message);
    }
    // Builds get the plain "[prefix] message" form and ignore the bold and colour options.
    if (LogShared().isBuild) {
        return logTag->GetPrefixString(false) + " " + std::string(message);
    }
    // This bold pair encloses prefix and message together, in addition to the pair that prefixBold
    // puts around the prefix.
    std::string line = logTag->allBold ? "<b>" : "";
    line += logTag->GetPrefixString(true) + " " + std::string(message);
    if (logTag->allBold) {
        line += "</b>";
    }
    return line;
}

}  // namespace foundation
