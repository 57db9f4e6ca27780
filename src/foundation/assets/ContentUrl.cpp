/*
 * Splits absolute URLs into parts and finds or adds the __cv query field that carries a content
 * version. The accessors and HasContentVersion build on Parse and give an empty string or false
 * when the text is not absolute. AddContentVersion works on the raw text and does not look for an
 * existing field, so HasContentVersion has to be asked first to avoid a second one.
 */
#include "foundation/assets/ContentUrl.h"
#include "platform/text/Hex.h"

#include "foundation/internal/Ascii.h"

namespace foundation::ContentUrl {
namespace {

bool IsSchemeChar(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) {
        return letter;
    }
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The host of an authority "user@host:port", "[::1]:port" or "host".
std::string HostOf(std::string_view authority) {
    // The last '@' ends the user part, so an earlier one inside it is cut off as well.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // Brackets are handled before the port, as the address inside has colons of its own:
    // "[::1]:80" gives "::1".
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        return internal::ToLowerAscii(authority.substr(
            1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return internal::ToLowerAscii(authority.substr(0, authority.find(':')));
}

}  // namespace

std::optional<Parts> Parse(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < colon; ++i) {
        // This also refuses a relative URL whose query holds an absolute one, as the text before
        // "://" then contains a '?'.
        if (!IsSchemeChar(url[i], i == 0)) {
            return std::nullopt;
        }
    }
    Parts parts;
    parts.scheme = internal::ToLowerAscii(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    parts.host = HostOf(rest.substr(0, authorityEnd));
    rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // The fragment is cut before the query is sought, because a '?' after '#' belongs to the
    // fragment: "/a#b?c" has no query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        parts.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        parts.hasQuery = true;
        parts.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    parts.path = rest.empty() ? "/" : std::string(rest);
    return parts;
}

bool IsAbsolute(std::string_view url) {
    return Parse(url).has_value();
}

std::string Host(std::string_view url) {
    auto parts = Parse(url);
    return parts ? parts->host : std::string();
}

std::string AbsolutePath(std::string_view url) {
    auto parts = Parse(url);
    return parts ? parts->path : std::string();
}

bool HasContentVersion(std::string_view url) {
    auto parts = Parse(url);
    if (!parts || !parts->hasQuery) {
        return false;
    }
    // A view into `parts`, which must outlive the loop. Whole fields are compared, so "x__cv=1"
    // and "__cvx=1" do not count.
    std::string_view query = parts->query;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const auto field = query.substr(0, amp);
        if (field == "__cv" || field.starts_with("__cv=")) {
            return true;
        }
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    }
    return false;
}

std::string AddContentVersion(std::string_view url, std::string_view version) {
    // The tag goes in front of a fragment, since what follows '#' is not sent to the server. With
    // version 7, "/a" becomes "/a?__cv=7" and "/a?x=1#t" becomes "/a?x=1&__cv=7#t"; "/a?" and
    // "/a?x=1&" need no further separator.
    const auto hash = url.find('#');
    const std::string_view beforeFragment = url.substr(0, hash);
    const auto question = beforeFragment.find('?');
    std::string tagged(beforeFragment);
    if (question == std::string_view::npos) {
        tagged += '?';
    } else if (question + 1 < beforeFragment.size() && !tagged.ends_with('&')) {
        // The query starts at the first "?": a later one is a character of a value.
        tagged += '&';
    }
    tagged += "__cv=";
    tagged += version;
    if (hash != std::string_view::npos) {
        tagged += url.substr(hash);
    }
    return tagged;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is copied as it stands. Decoded characters are not
        // looked at again, so "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = platform::text::HexDigitValue(text[i + 1]);
            const int low = platform::text::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace foundation::ContentUrl
