#pragma once
// CultureInfo: the number and date conventions of one culture, by culture name, read from ICU.
//
//   auto de = CultureInfo::Get("de-DE");
//   de->NumberFormat().decimalSeparator;          // ","
//   de->NumberFormat().groupSeparator;            // "."
//   de->DateTimeFormat().shortDatePattern;        // "dd.MM.yyyy"
//   de->DateTimeFormat().shortTimePattern;        // "HH:mm"
//   de->TwoLetterIsoLanguageName();               // "de"
//   CultureInfo::Get("xx-QQ")->IsInvariant();     // true, with a warning in the log
//
// Names. A culture name is a language of two or three letters, optionally a script of four
// letters and a region of two letters or three digits, joined by "-" ("de-DE", "pt-BR",
// "sr-Latn-RS"); "_" is taken for "-" and case does not matter ("pt_br" is "pt-BR"). The empty
// name is the invariant culture. A name counts as known when ICU has data for its language and
// knows its region; anything else gives the invariant culture and the warning
// "Unknown culture name '<name>', using the invariant culture".
//
// Values. Separators, group sizes, AM/PM designators, month and day names come from ICU as
// they are. Date and time patterns are ICU's short (date and time), full (long date) and
// medium (long time) patterns converted to .NET-style letters (internal/IcuPatterns.h holds
// the mapping). The invariant culture has fixed values: ".", ",", groups of three,
// "MM/dd/yyyy", "HH:mm", "HH:mm:ss", English names, language "iv".
//
// Rules: any thread. Cultures are made once per name and shared; they never change.

#include <memory>
#include <string>
#include <string_view>

#include "platform/device/locale/DateTimeFormatInfo.h"
#include "platform/device/locale/NumberFormatInfo.h"

namespace platform::device {

class CultureInfo {
public:
    // The culture of that name; the invariant culture (and a warning) when it is not known.
    static std::shared_ptr<const CultureInfo> Get(std::string_view name);
    // The culture of that name, or nullptr when it is not known (no log line).
    static std::shared_ptr<const CultureInfo> TryGet(std::string_view name);
    static std::shared_ptr<const CultureInfo> Invariant();

    // "de-DE"; "" for the invariant culture.
    const std::string& Name() const { return _name; }
    // "de"; "iv" for the invariant culture.
    const std::string& TwoLetterIsoLanguageName() const { return _language; }
    bool IsInvariant() const { return _name.empty(); }

    const NumberFormatInfo& NumberFormat() const { return _number; }
    const DateTimeFormatInfo& DateTimeFormat() const { return _dateTime; }

    // Public for make_shared; use Get.
    struct Data {
        std::string name;
        std::string language;
        NumberFormatInfo number;
        DateTimeFormatInfo dateTime;
    };
    explicit CultureInfo(Data data);

private:
    std::string _name;
    std::string _language;
    NumberFormatInfo _number;
    DateTimeFormatInfo _dateTime;
};

}  // namespace platform::device
