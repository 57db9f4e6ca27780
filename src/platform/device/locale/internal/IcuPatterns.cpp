/*
 * Translates ICU date and time patterns into .NET ones and finds the text that separates fields.
 * Scan is the one reader of ICU syntax: it walks the pattern from left to right and hands each
 * letter run and each stretch of literal text to two callbacks. IcuPatternToDotNet joins what
 * MapField and MapLiteral make of these pieces, in pattern order. FirstSeparator takes the same
 * walk but ignores which letter a field has.
 */
#include "platform/device/locale/internal/IcuPatterns.h"

#include <algorithm>

namespace platform::device::internal {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits an ICU pattern into fields (runs of one letter) and literal text.
template <class OnField, class OnLiteral>
void Scan(std::string_view pattern, OnField onField, OnLiteral onLiteral) {
    std::size_t i = 0;
    std::string literal;
    // Literal text gathers across bare and quoted parts and goes out just before a field or at the
    // end. So "d' de 'M" yields the single literal " de ", and onLiteral is not called with an
    // empty string.
    const auto flush = [&] {
        if (!literal.empty()) {
            onLiteral(literal);
            literal.clear();
        }
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                literal += '\'';
                i += 2;
                continue;
            }
            // Quoted text up to the closing quote; '' inside stands for one quote.
            ++i;
            // A quote that is left open runs to the end of the pattern, and its text is kept as
            // literal.
            while (i < pattern.size()) {
                if (pattern[i] == '\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                        literal += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += pattern[i++];
            }
            continue;
        }
        if (IsAsciiLetter(c)) {
            flush();
            std::size_t n = 1;
            while (i + n < pattern.size() && pattern[i + n] == c) {
                ++n;
            }
            onField(c, n);
            i += n;
            continue;
        }
        literal += c;
        ++i;
    }
    flush();
}

std::string NormaliseSpaces(std::string text) {
    static const std::string narrowNoBreak = "\xE2\x80\xAF";  // U+202F
    static const std::string noBreak = "\xC2\xA0";            // U+00A0
    for (const auto* from : {&narrowNoBreak, &noBreak}) {
        std::size_t at = 0;
        while ((at = text.find(*from, at)) != std::string::npos) {
            text.replace(at, from->size(), " ");
            // Steps over the space just written, so the search resumes behind it.
            at += 1;
        }
    }
    return text;
}

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

std::string MapField(char c, std::size_t n) {
    switch (c) {
        case 'G':
            return "g";
        case 'y':
        case 'u':
        case 'Y':
            return "yyyy";
        case 'M':
        case 'L':
            // Longer runs are cut to four letters: "MMMMM" becomes "MMMM".
            return Repeat('M', std::min<std::size_t>(n, 4));
        case 'd':
            return n == 1 ? "d" : "dd";
        case 'E':
        case 'e':
        case 'c':
            return n <= 3 ? "ddd" : "dddd";
        case 'a':
        case 'b':
        case 'B':
            return "tt";
        case 'h':
        case 'K':
            return n == 1 ? "h" : "hh";
        case 'H':
        case 'k':
            return n == 1 ? "H" : "HH";
        case 'm':
            return n == 1 ? "m" : "mm";
        case 's':
            return n == 1 ? "s" : "ss";
        case 'S':
            return Repeat('f', std::min<std::size_t>(n, 7));
        case 'z':
        case 'Z':
        case 'O':
        case 'v':
        case 'V':
        case 'x':
        case 'X':
            return "zzz";
        default:
            // The field vanishes but the literals around it stay: "Q y" becomes " yyyy".
            return {};
    }
}

// Literal text in .NET form: bare when it holds nothing the .NET reader would take as a
// letter, escape or quote; otherwise quoted, with quote marks escaped outside the quotes.
std::string MapLiteral(const std::string& text) {
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return IsAsciiLetter(c) || c == '\'' || c == '"' || c == '\\' || c == '%';
    });
    if (plain) {
        return text;
    }
    std::string out;
    std::string run;
    const auto flushRun = [&] {
        if (!run.empty()) {
            out += "'" + run + "'";
            run.clear();
        }
    };
    for (char c : text) {
        if (c == '\'') {
            // Closes the quoted run, writes the mark as \' and lets a new run start. For "o'clock"
            // the result is 'o'\''clock'.
            flushRun();
            out += "\\'";
        } else {
            run += c;
        }
    }
    flushRun();
    return out;
}

}  // namespace

std::string IcuPatternToDotNet(std::string_view icuPattern) {
    std::string out;
    Scan(
        icuPattern, [&](char c, std::size_t n) { out += MapField(c, n); },
        [&](const std::string& literal) { out += MapLiteral(NormaliseSpaces(literal)); });
    return out;
}

std::string FirstSeparator(std::string_view icuPattern, std::string_view fallback) {
    std::string found;
    bool seenField = false;
    bool done = false;
    std::string pending;
    Scan(
        icuPattern,
        [&](char, std::size_t) {
            // Text counts as a separator once a second field follows it. "dd.MM.yy" gives "." at
            // the M run, and the later "." is ignored because done is set. For "d." no field
            // follows, so the fallback is returned.
            if (seenField && !pending.empty() && !done) {
                found = pending;
                done = true;
            }
            seenField = true;
            pending.clear();
        },
        [&](const std::string& literal) {
            // Text in front of the first field separates nothing and is skipped.
            if (seenField) {
                pending = literal;
            }
        });
    return done ? NormaliseSpaces(found) : std::string(fallback);
}

}  // namespace platform::device::internal
