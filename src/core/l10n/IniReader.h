#pragma once
// IniReader: reads the text mapping, the INI file that maps every text slug to its message id.
//
//   TextTable mapping = IniReader::Read("[lobby]\ntitle = Welcome!\n");
//   mapping.at("lobby.title");                 // "Welcome!"
//
// The format as the client reads it: lines split at "\n" and trimmed (so "\r\n" works); empty
// lines and lines starting with ';' or '#' are skipped; "[name]" opens the section "name", whose
// keys read "name.<key>"; any other line is "key = value", split at the first "=" (the value
// may hold more "="; quotes stay); a line without "=" is ignored; the first definition of a key
// wins. A leading UTF-8 byte order mark is dropped.
//
// Rules: a pure function, any thread. Any input is accepted; nothing throws but std::bad_alloc.

#include <array>
#include <string_view>

#include "core/l10n/TextTable.h"

namespace core::l10n {

class IniReader {
public:
    static constexpr std::string_view LineSeparator = "\n";
    static constexpr std::string_view KeyValueSeparator = "=";
    static constexpr std::array<char, 2> CommentChars{';', '#'};

    static TextTable Read(std::string_view text);
};

}  // namespace core::l10n
