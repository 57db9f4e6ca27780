#pragma once
// DeviceLocale: the device's exact locale, as the operating system reports it. On this
// platform it comes from the environment (LC_ALL, then LC_MESSAGES, then LANG, the first that
// is set and not empty), unless a setting overrides it.
//
//   // LANG=pt_BR.UTF-8
//   DeviceLocale::LocaleId();       // "pt_BR"
//   DeviceLocale::LanguageCode();   // "pt-br"
//   DeviceLocale::SetOverride("en_US");
//   DeviceLocale::LanguageCode();   // "en"
//
// LocaleId is language, "_" and region ("en_US"), or the language alone ("de") when no region
// is named; "" for the C and POSIX locales and for an environment that names none. Encoding
// and modifier ("pt_BR.UTF-8@euro") are dropped; case is normalised ("EN-us" is "en_US").
// LanguageCode is the lower-case language ("de"), except that Brazilian Portuguese is "pt-br"
// and Chinese is "zh-tw" for Taiwan, Hong Kong and Macau and "zh-cn" otherwise; "en" when no
// locale is named.
//
// A value that is not a locale (from the environment or the override) is ignored with the
// warning "Ignoring device locale '<value>': not a locale name" (once per value), and the next
// source is used.
//
// Rules: main thread only. The values are read at each call, so a changed override applies
// at once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::device {

class DeviceLocale {
public:
    using Environment = std::function<const char*(const char* name)>;

    static std::string LocaleId();
    static std::string LanguageCode();

    // The setting that overrides the environment; nullopt removes it.
    static void SetOverride(std::optional<std::string> localeId);
    // Replaces the environment lookup (tests); an empty function restores getenv.
    static void SetEnvironment(Environment environment);

    // "pt_BR.UTF-8" -> "pt_BR"; "C" -> ""; nullopt when it is not a locale name.
    static std::optional<std::string> Normalize(std::string_view raw);
    // "pt_BR" -> "pt-br", "de_DE" -> "de", "" -> "en".
    static std::string LanguageCodeOf(std::string_view localeId);
};

}  // namespace platform::device
