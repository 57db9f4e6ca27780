#pragma once
// EscapeSequences: resolving the backslash escapes of a text before it is parsed, as a regular
// expression library unescapes a pattern (namespace foundation::EscapeSequences). The wall
// game's answers carry JSON texts escaped this way.
//
//   EscapeSequences::Unescape(R"([[[1,\u0032]]])");   // "[[[1,2]]]"
//   EscapeSequences::Unescape(R"(a\q)");              // none: \q is no escape
//
// Escapes: \a \b \t \n \v \f \r \e; \uXXXX (four hex digits, UTF-8 out; a surrogate pair
// joins, a lone surrogate becomes U+FFFD); \xXX (two hex digits); \0 to \7 with up to three
// octal digits; \cX (control of the letter X); a backslash before any other character that is
// no letter or digit gives that character (\" \\ \/ \[ ...). A backslash before another letter
// or digit, a cut-off sequence or a trailing backslash makes the whole text refused.
// LocalizedText::Unescape is the lenient display form; this one refuses what it cannot read.
//
// Rules: stateless; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace foundation::EscapeSequences {

// The text with its escapes resolved; none when an escape cannot be read.
std::optional<std::string> Unescape(std::string_view text);

}  // namespace foundation::EscapeSequences
