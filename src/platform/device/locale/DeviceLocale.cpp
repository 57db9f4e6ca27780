/*
 * Finds the device locale by trying the override and then the environment variables, passing each
 * candidate through Normalize until one is accepted. The override, the replaceable lookup and the
 * values already warned about live in one process-wide LocaleState, which the setters change
 * without a lock. Queries work the answer out afresh, and LanguageCode maps the resulting id to a
 * language code.
 */
#include "platform/device/locale/DeviceLocale.h"

#include <cstdlib>
#include <set>

#include "platform/engine/PlatformLog.h"

namespace platform::device {
namespace {

struct LocaleState {
    // An empty string differs from nullopt: it counts as set, fails Normalize, and is warned about
    // before the environment is tried.
    std::optional<std::string> override;
    DeviceLocale::Environment environment;
    std::set<std::string> warned;
};

LocaleState& State() {
    static LocaleState state;
    return state;
}

const char* Lookup(const char* name) {
    auto& env = State().environment;
    return env ? env(name) : std::getenv(name);
}

char Lower(char c) {
    // ASCII only, so the result does not depend on the C library's own locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void WarnOnce(std::string_view value) {
    std::string printable;
    // Cutting to 40 bytes and masking the rest keeps the log entry short and on one line. The
    // cleaned text is also the key, so values that look alike after cleaning share one warning.
    for (char c : value.substr(0, 40)) {
        printable += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (State().warned.insert(printable).second) {
        engine::PlatformLog::Write(engine::LogLevel::Warning,
                                   "Ignoring device locale '" + printable + "': not a locale name");
    }
}

// The first usable value of the override and the environment variables.
std::string Current() {
    auto& state = State();
    if (state.override) {
        // This tests whether Normalize accepted the value, not whether the id has text. An
        // accepted "C" returns "" and ends the search, so LC_ALL=C hides LANG=de_DE.
        if (auto id = DeviceLocale::Normalize(*state.override)) {
            return *id;
        }
        WarnOnce(*state.override);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = Lookup(name);
        // Unset and empty variables are passed over without a warning.
        if (!value || !*value) {
            continue;
        }
        if (auto id = DeviceLocale::Normalize(value)) {
            return *id;
        }
        WarnOnce(value);
    }
    return {};
}

}  // namespace

std::optional<std::string> DeviceLocale::Normalize(std::string_view raw) {
    // When neither mark occurs, find_first_of gives npos and substr keeps the whole text.
    std::string_view text = raw.substr(0, raw.find_first_of(".@"));
    if (text == "C" || text == "POSIX") {
        return std::string();
    }
    const auto separator = text.find_first_of("_-");
    const std::string_view language = text.substr(0, separator);
    // Everything after the first separator must be the region, so "de_" and "zh_Hant_TW" are both
    // refused.
    const std::string_view region =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    if (language.size() < 2 || language.size() > 3) {
        return std::nullopt;
    }
    std::string id;
    for (char c : language) {
        if (!IsLetter(c)) {
            return std::nullopt;
        }
        id += Lower(c);
    }
    if (separator == std::string_view::npos) {
        return id;
    }
    const bool letters = region.size() == 2 && IsLetter(region[0]) && IsLetter(region[1]);
    // Three digits are the numeric area form, as in "es_419".
    const bool digits =
        region.size() == 3 && IsDigit(region[0]) && IsDigit(region[1]) && IsDigit(region[2]);
    if (!letters && !digits) {
        return std::nullopt;
    }
    id += '_';
    for (char c : region) {
        id += Upper(c);
    }
    return id;
}

std::string DeviceLocale::LanguageCodeOf(std::string_view localeId) {
    if (localeId.empty()) {
        return "en";
    }
    // Expects an id as Normalize returns it: "_" as separator and an upper-case region.
    const auto separator = localeId.find('_');
    const std::string language(localeId.substr(0, separator));
    const std::string region = separator == std::string_view::npos
                                   ? std::string()
                                   : std::string(localeId.substr(separator + 1));
    if (language == "pt" && region == "BR") {
        return "pt-br";
    }
    if (language == "zh") {
        // A bare "zh" has an empty region and so becomes "zh-cn".
        return region == "TW" || region == "HK" || region == "MO" ? "zh-tw" : "zh-cn";
    }
    return language;
}

std::string DeviceLocale::LocaleId() {
    return Current();
}

std::string DeviceLocale::LanguageCode() {
    return LanguageCodeOf(Current());
}

void DeviceLocale::SetOverride(std::optional<std::string> localeId) {
    // Stored unchecked; Current validates it at each query.
    State().override = std::move(localeId);
}

void DeviceLocale::SetEnvironment(Environment environment) {
    State().environment = std::move(environment);
}

}  // namespace platform::device
