#include "platform/device/locale/CultureInfo.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/device/locale/internal/IcuPatterns.h"
#include "platform/engine/PlatformLog.h"

namespace platform::device {
namespace {

using engine::LogLevel;
using engine::PlatformLog;

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllOf(std::string_view text, bool (*test)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

struct ParsedName {
    std::string language;  // lower case
    std::string script;    // title case
    std::string region;    // upper case or digits
    std::string Canonical() const {
        std::string out = language;
        if (!script.empty()) {
            out += "-" + script;
        }
        if (!region.empty()) {
            out += "-" + region;
        }
        return out;
    }
};

// Checks the form of a culture name; nullopt when it is not one.
std::optional<ParsedName> ParseName(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    if (parts.size() > 3) {
        return std::nullopt;
    }
    ParsedName parsed;
    std::size_t i = 0;
    if (!AllOf(parts[i], IsAsciiLetter) || parts[i].size() < 2 || parts[i].size() > 3) {
        return std::nullopt;
    }
    for (char c : parts[i]) {
        parsed.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    ++i;
    if (i < parts.size() && parts[i].size() == 4 && AllOf(parts[i], IsAsciiLetter)) {
        for (std::size_t k = 0; k < 4; ++k) {
            const auto c = static_cast<unsigned char>(parts[i][k]);
            parsed.script += static_cast<char>(k == 0 ? std::toupper(c) : std::tolower(c));
        }
        ++i;
    }
    if (i < parts.size()) {
        const std::string& region = parts[i];
        if (region.size() == 2 && AllOf(region, IsAsciiLetter)) {
            for (char c : region) {
                parsed.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        } else if (region.size() == 3 && AllOf(region, IsAsciiDigit)) {
            parsed.region = region;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    if (i != parts.size()) {
        return std::nullopt;
    }
    return parsed;
}

// The languages ICU has locale data for.
const std::set<std::string>& AvailableLanguages() {
    static const std::set<std::string> languages = [] {
        std::set<std::string> found;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            icu::Locale locale(uloc_getAvailable(i));
            found.insert(locale.getLanguage());
        }
        return found;
    }();
    return languages;
}

bool IsKnown(const ParsedName& name) {
    if (AvailableLanguages().count(name.language) == 0) {
        return false;
    }
    if (!name.region.empty() && !AllOf(name.region, IsAsciiDigit)) {
        icu::Locale region(("und_" + name.region).c_str());
        if (std::string_view(region.getISO3Country()).empty()) {
            return false;
        }
    }
    return true;
}

std::string IcuPattern(const icu::DateFormat* format) {
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
    if (!simple) {
        return {};
    }
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return Utf8(pattern);
}

template <std::size_t N>
void CopyNames(std::array<std::string, N>& target, const icu::UnicodeString* names, int32_t count,
               int32_t first) {
    for (std::size_t k = 0; k < N && first + static_cast<int32_t>(k) < count; ++k) {
        const std::string name = Utf8(names[first + k]);
        if (!name.empty()) {
            target[k] = name;
        }
    }
}

CultureInfo::Data ReadFromIcu(const ParsedName& parsed) {
    CultureInfo::Data data;
    data.name = parsed.Canonical();
    data.language = parsed.language;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(data.name.c_str(), status);

    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        data.number.decimalSeparator =
            Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        data.number.groupSeparator =
            Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        data.number.negativeSign =
            Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(locale, status));
    if (const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(number.get())) {
        const int primary = decimal->getGroupingSize();
        const int secondary = decimal->getSecondaryGroupingSize();
        data.number.groupSizes.clear();
        if (primary > 0) {
            data.number.groupSizes.push_back(primary);
            if (secondary > 0 && secondary != primary) {
                data.number.groupSizes.push_back(secondary);
            }
        }
    }

    using icu::DateFormat;
    std::unique_ptr<DateFormat> shortDate(
        DateFormat::createDateInstance(DateFormat::kShort, locale));
    std::unique_ptr<DateFormat> longDate(DateFormat::createDateInstance(DateFormat::kFull, locale));
    std::unique_ptr<DateFormat> shortTime(
        DateFormat::createTimeInstance(DateFormat::kShort, locale));
    std::unique_ptr<DateFormat> longTime(
        DateFormat::createTimeInstance(DateFormat::kMedium, locale));
    auto& dt = data.dateTime;
    const std::string icuShortDate = IcuPattern(shortDate.get());
    const std::string icuShortTime = IcuPattern(shortTime.get());
    if (!icuShortDate.empty()) {
        dt.shortDatePattern = internal::IcuPatternToDotNet(icuShortDate);
        dt.dateSeparator = internal::FirstSeparator(icuShortDate, "/");
    }
    if (const std::string p = IcuPattern(longDate.get()); !p.empty()) {
        dt.longDatePattern = internal::IcuPatternToDotNet(p);
    }
    if (!icuShortTime.empty()) {
        dt.shortTimePattern = internal::IcuPatternToDotNet(icuShortTime);
        dt.timeSeparator = internal::FirstSeparator(icuShortTime, ":");
    }
    if (const std::string p = IcuPattern(longTime.get()); !p.empty()) {
        dt.longTimePattern = internal::IcuPatternToDotNet(p);
    }

    status = U_ZERO_ERROR;
    icu::DateFormatSymbols names(locale, status);
    if (U_SUCCESS(status)) {
        using Symbols = icu::DateFormatSymbols;
        int32_t count = 0;
        const auto* am = names.getAmPmStrings(count);
        if (count >= 2) {
            dt.amDesignator = Utf8(am[0]);
            dt.pmDesignator = Utf8(am[1]);
        }
        const auto* eras = names.getEras(count);
        if (count >= 2) {
            dt.eraName = Utf8(eras[1]);
        }
        auto* months = names.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
        CopyNames(dt.monthNames, months, count, 0);
        months = names.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
        CopyNames(dt.abbreviatedMonthNames, months, count, 0);
        // ICU's weekday lists start with an empty entry at index 0; Sunday is 1.
        auto* days = names.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
        CopyNames(dt.dayNames, days, count, 1);
        days = names.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
        CopyNames(dt.abbreviatedDayNames, days, count, 1);
    }
    return data;
}

// Culture names in log lines are outside input: printable ASCII only, and not too long.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 40)) {
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (name.size() > 40) {
        out += "...";
    }
    return out;
}

struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const CultureInfo>, std::less<>> byName;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

CultureInfo::CultureInfo(Data data)
    : _name(std::move(data.name)),
      _language(std::move(data.language)),
      _number(std::move(data.number)),
      _dateTime(std::move(data.dateTime)) {}

std::shared_ptr<const CultureInfo> CultureInfo::Invariant() {
    static const auto invariant = std::make_shared<const CultureInfo>(
        Data{"", "iv", NumberFormatInfo::Invariant(), DateTimeFormatInfo::Invariant()});
    return invariant;
}

std::shared_ptr<const CultureInfo> CultureInfo::TryGet(std::string_view name) {
    if (name.empty()) {
        return Invariant();
    }
    const auto parsed = ParseName(name);
    if (!parsed || !IsKnown(*parsed)) {
        return nullptr;
    }
    const std::string canonical = parsed->Canonical();
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.byName.find(canonical);
    if (it == cache.byName.end()) {
        it = cache.byName
                 .emplace(canonical, std::make_shared<const CultureInfo>(ReadFromIcu(*parsed)))
                 .first;
    }
    return it->second;
}

std::shared_ptr<const CultureInfo> CultureInfo::Get(std::string_view name) {
    if (auto culture = TryGet(name)) {
        return culture;
    }
    PlatformLog::Write(LogLevel::Warning, "Unknown culture name '" + Printable(name) +
                                              "', using the invariant culture");
    return Invariant();
}

}  // namespace platform::device
