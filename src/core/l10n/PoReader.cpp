/*
 * Turns PO text into a TextTable in one forward pass over its lines. Each line is offered first to
 * the msgid keyword, then to msgstr, and a hit only fills one of two pending slots. The pair
 * reaches the table later, when some other line or the end of the text follows, so two entries
 * need a line between them.
 */
#include "core/l10n/PoReader.h"

#include <optional>
#include <string>

namespace core::l10n {
namespace {

constexpr std::string_view kMsgId = "msgid \"";
constexpr std::string_view kMsgStr = "msgstr \"";

// The quoted part of an entry line: after the keyword, without the last character.
std::optional<std::string> QuotedValue(std::string_view line, std::string_view keyword) {
    // The size check keeps the unsigned subtraction below from wrapping. For `msgid "Hi"` the
    // keyword takes 7 of 10 characters, which leaves 10 - 7 - 1 = 2, "Hi".
    if (!line.starts_with(keyword) || line.size() < keyword.size() + 1) {
        return std::nullopt;
    }
    const std::string_view inner = line.substr(keyword.size(), line.size() - keyword.size() - 1);
    std::string value;
    value.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\\' && i + 1 < inner.size() && inner[i + 1] == '"') {
            value += '"';
            ++i;
        } else {
            value += inner[i];
        }
    }
    return value;
}

}  // namespace

TextTable PoReader::Read(std::string_view text) {
    TextTable result;
    std::optional<std::string> id;
    std::optional<std::string> translation;
    auto commit = [&] {
        // try_emplace leaves an existing id untouched; the resets run either way, so a duplicate
        // cannot leak into the next entry.
        result.try_emplace(std::move(*id), std::move(*translation));
        id.reset();
        translation.reset();
    };

    text = internal::WithoutBom(text);
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            // "\r\n" must count as one break, or the empty line between its halves would commit
            // the pair early.
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }

        if (auto value = QuotedValue(line, kMsgId)) {
            id = std::move(value);
        } else if (auto str = QuotedValue(line, kMsgStr)) {
            translation = std::move(str);
        } else if (id && translation) {
            commit();
        }
    }
    if (id && translation) {
        commit();
    }
    return result;
}

}  // namespace core::l10n
