/*
 * Cuts the input into line views, trims each one and sorts it by its first character into comment,
 * section header or entry. The only state carried from line to line is the current section prefix,
 * which goes in front of each later key. The views point into the caller's text; strings are made
 * only for the prefix and the stored entries.
 */
#include "core/l10n/IniReader.h"

#include <algorithm>
#include <string>

namespace core::l10n {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsComment(char c) {
    return std::find(IniReader::CommentChars.begin(), IniReader::CommentChars.end(), c) !=
           IniReader::CommentChars.end();
}

}  // namespace

TextTable IniReader::Read(std::string_view text) {
    TextTable result;
    std::string prefix;
    text = internal::WithoutBom(text);
    while (!text.empty()) {
        const std::size_t end = text.find(LineSeparator);
        // Without a further separator, end is npos: substr takes the whole rest, and the next
        // statement empties text, which ends the loop.
        const std::string_view piece = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{}
                                             : text.substr(end + LineSeparator.size());

        const std::string_view line = Trim(piece);
        if (line.empty() || IsComment(line.front())) {
            continue;
        }
        if (line.front() == '[') {
            // "[" alone names the empty section.
            const std::string_view name =
                line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string_view{};
            // Keys before the first header get no prefix, but after "[]" the prefix is ".", so "k"
            // is stored as ".k".
            prefix = std::string(name) + ".";
            continue;
        }
        const std::size_t separator = line.find(KeyValueSeparator);
        if (separator == std::string_view::npos) {
            continue;
        }
        std::string key = prefix + std::string(Trim(line.substr(0, separator)));
        if (result.contains(key)) {
            continue;
        }
        result.emplace(std::move(key),
                       std::string(Trim(line.substr(separator + KeyValueSeparator.size()))));
    }
    return result;
}

}  // namespace core::l10n
