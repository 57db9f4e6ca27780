#pragma once
// Log: the program's one logger (namespace foundation). Every subsystem writes through it:
// prints (info lines), warnings, errors, crash-report traces and breadcrumbs, each optionally
// under a channel tag such as "mapi", "startup" or "asset-manager".
//
//   Log::Print("Loading Config", LogChannel::Startup);   // "[startup] Loading Config" when shown
//   Log::Warning("socket closed", LogChannel::MainSocket);   // filtered by level only
//   Log::Error("Cache entry not found: " + path, LogChannel::RemoteAsset);   // never filtered
//   Log::Breadcrumb("Scene open", BreadcrumbMetadata{{"address", address}});
//
// The channels are the constants of foundation/LogChannels.h.
//
// What shows. `LogSettings` (the build's settings, installed by the root object) picks the
// levels and the channels: prints pass every filter (level, channel, breadcrumb switch),
// warnings only the level, errors and traces none. `LogTags` are the channel assets: a tag
// that names one (compared ignoring case) gets its prefix; any other tag, or none, counts as
// untagged and gets no prefix. Both are plain data that the build settings fill.
//
// Where it goes. Lines reach the platform log (standard output with the level). The three
// hooks hand errors, traces and breadcrumbs to the crash-report and analytics wrappers, which
// install them when they are made; an unset hook is skipped. The logger knows nothing of
// those services.
//
// Rules: main thread only; settings and hooks are set at start-up and only read afterwards.
// A tag is a channel name; the empty tag means none. Messages are logged as given: never
// pass a password, token or session id in clear (write "******").

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class Object;
}

namespace foundation {

// A colour with components 0..1.
struct LogColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// One channel asset. The name is the channel name; lookups match it ignoring case.
struct LogTag {
    std::string name{};
    bool allBold = false;              // rich-text form only: the whole line in bold
    bool showPrefix = true;            // whether lines of this channel get a prefix
    std::string prefix{};              // empty: the channel name is the prefix
    LogColor prefixColor{0, 0, 0, 1};  // rich-text form only
    bool prefixBold = true;            // rich-text form only

    const std::string& Prefix() const { return prefix.empty() ? name : prefix; }
    // Plain form "[prefix]"; rich-text form with bold and colour; empty when showPrefix is off.
    std::string GetPrefixString(bool formatted) const;
};

// The build's log settings.
class LogSettings {
public:
    enum class LogMode { PrintsWarningsErrors = 0, WarningsErrors = 1, Errors = 2 };

    std::vector<std::string> tags{};  // channels whose prints may show, compared ignoring case
    LogMode logTypeMode = LogMode::PrintsWarningsErrors;
    bool showUntaggedLogs = true;      // lines without a known channel may show
    bool forceShowAll = false;         // prints and warnings always reach the log
    bool printsToBreadcrumbs = false;  // shown prints go to breadcrumbs instead of the log

    // --- For editing tools
    bool HasTag(std::string_view tag) const;
    const std::vector<std::string>& GetTags() const { return tags; }
    std::size_t Count() const { return tags.size(); }
    // Throws std::out_of_range for an index past the end.
    const std::string& GetAtIndex(std::size_t index) const { return tags.at(index); }
    void Rename(std::size_t index, std::string tagName) { tags.at(index) = std::move(tagName); }
    // Drops every name that no channel asset carries (compared ignoring case).
    void RemoveNonExistingTags(const std::vector<LogTag>& logTags);
};

// An exception that carries a message; kept for code that wants to throw a log-shaped error.
class LogException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Breadcrumb metadata: named texts, written by the wrappers as a JSON object.
using BreadcrumbMetadata = std::map<std::string, std::string>;

class Log {
public:
    using TraceHook = std::function<void(const std::string& type, const std::string& description)>;
    using BreadcrumbHook = std::function<void(const std::string& messageType,
                                              const std::optional<BreadcrumbMetadata>& metadata)>;

    // --- Hooks, installed by the service wrappers; empty means not set.
    static inline TraceHook CrashlyticsTraceImpl;      // receives every error
    static inline TraceHook BugsnagTraceImpl;          // receives every trace
    static inline BreadcrumbHook BreadcrumbTraceImpl;  // receives every breadcrumb

    // --- Settings and channel assets
    static const foundation::LogSettings& LogSettings();
    static void SetLogSettings(foundation::LogSettings settings);
    static const std::vector<LogTag>& LogTags();
    // Replaces the channel assets (the build's data; call again to reload them).
    static void SetLogTags(std::vector<LogTag> logTags);
    // True (default): plain lines. False: rich text for a development console. Also sets
    // whether info lines carry a stack trace (none in builds).
    static bool IsBuild();
    static void SetIsBuild(bool isBuild);
    // "[UNICORN]" with each character in a random colour, built once.
    static const std::string& UnicornPrefix();

    // --- Writing. `context` is the scene object an entry refers to; this platform's log has
    // no console to select it in, so it changes nothing.
    static void Print(std::string_view message, std::string_view tag = {});
    static void Print(std::string_view message, const platform::engine::Object* context,
                      std::string_view tag);
    // Whether a Print on `tag` goes anywhere: lets a caller skip building a costly message.
    static bool WillPrint(std::string_view tag);
    // The object as indented JSON, then as Print; serialised only when it will show.
    static void PrintJson(const nlohmann::ordered_json& obj, std::string_view tag = {});
    // A highlighted print for a state that should not occur.
    static void Unicorn(std::string_view message, std::string_view tag = {});
    static void Unicorn(std::string_view message, const platform::engine::Object* context,
                        std::string_view tag);
    static void Warning(std::string_view message, std::string_view tag = {});
    static void Warning(std::string_view message, const platform::engine::Object* context,
                        std::string_view tag);
    static void Error(std::string_view message, std::string_view tag = {});
    static void Error(std::string_view message, const platform::engine::Object* context,
                      std::string_view tag);
    // An error line only when a tag is given, then the trace hook.
    static void Trace(std::string_view messageType, std::string_view messageDescription,
                      std::string_view tag = {}, const platform::engine::Object* context = nullptr);
    static void TraceCrashlytics(std::string_view messageType, std::string_view messageDescription);
    static void Breadcrumb(std::string_view messageType,
                           std::optional<BreadcrumbMetadata> metadata = std::nullopt);

    // --- Pieces of the above
    // "<color=#RRGGBB>" + text + "</color>" with a random fully saturated colour.
    static std::string RndCol(std::string_view text);
    // A known channel shows when the settings list it; any other tag when untagged lines show.
    static bool ShouldLogTagDisplay(std::string_view tag);
    // The message with its channel prefix; unchanged when the tag is not a known channel.
    static std::string FormatMessage(std::string_view message, std::string_view tag);
};

}  // namespace foundation
