#pragma once
// PoReader: reads a translation catalogue, the PO file of one locale, into message id ->
// translation.
//
//   TextTable catalogue = PoReader::Read("msgid \"Hi\"\nmsgstr \"Hallo\"\n");
//   catalogue.at("Hi");                        // "Hallo"
//
// The client reads only the single-line form. Lines end at "\n", "\r\n" or "\r" and are not
// trimmed. A line starting with `msgid "` sets the message id to the rest of the line without
// its last character; a line starting with `msgstr "` sets the translation the same way; in
// both, every \" becomes ". Any other line commits the pending pair when both are set (the
// first pair of a message id wins) and clears both; with one of them unset it is skipped. A
// pair still pending at the end of the text is committed too.
//
// Consequences of this form: no other escape is decoded (\n stays two characters); a
// multi-line entry is committed with the empty translation at its first continuation line;
// plural forms are not read. A `msgid "` or `msgstr "` line too short to hold its closing
// quote is not an entry line: it counts as any other line. A leading UTF-8 byte order mark is
// dropped.
//
// Rules: a pure function, any thread. Any input is accepted; nothing throws but std::bad_alloc.

#include <string_view>

#include "core/l10n/TextTable.h"

namespace core::l10n {

class PoReader {
public:
    static TextTable Read(std::string_view text);
};

}  // namespace core::l10n
