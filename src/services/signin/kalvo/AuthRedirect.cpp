/*
 * Reads the outcome of a sign-in from page addresses by plain text search. CodeOf first requires
 * the address to be at the redirect and then walks the query's parameters in order; the other two
 * functions take an address as it is.
 */
#include "services/signin/kalvo/AuthRedirect.h"

namespace services::signin::kalvo {

namespace {

bool AtRedirect(std::string_view address, std::string_view redirectUrl) {
    if (redirectUrl.empty() || !address.starts_with(redirectUrl)) {
        return false;
    }
    if (address.size() == redirectUrl.size()) {
        return true;
    }
    // With a redirect ending in "/sso", "/sso?code=1" matches, while "/sso2?code=1" only shares
    // its beginning and is refused.
    const char next = address[redirectUrl.size()];
    return next == '/' || next == '?' || next == '#';
}

}  // namespace

std::optional<std::string> AuthRedirect::CodeOf(std::string_view address,
                                                std::string_view redirectUrl) {
    if (!AtRedirect(address, redirectUrl)) {
        return std::nullopt;
    }
    const auto fragment = address.find('#');
    const auto query = address.find('?');
    // A "?" behind the "#" belongs to the fragment and opens no query. Without a "#", fragment is
    // npos, the largest value, so the comparison is false.
    if (query == std::string_view::npos || query > fragment) {
        return std::nullopt;
    }
    std::string_view rest =
        address.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos
                                                                     : fragment - query - 1);
    constexpr std::string_view kKey = "code=";
    while (true) {
        const auto end = rest.find('&');
        const std::string_view parameter = rest.substr(0, end);
        // Only the start of a parameter counts, so "xcode=1" is passed over; "state=x&code=abc"
        // loses "state=x&" and then gives "abc".
        if (parameter.starts_with(kKey)) {
            return std::string(parameter.substr(kKey.size()));
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(end + 1);
    }
}

bool AuthRedirect::IsError(std::string_view address) {
    return address.find("?error=") != std::string_view::npos;
}

std::string AuthRedirect::WithoutQuery(std::string_view address) {
    return std::string(address.substr(0, address.find_first_of("?#")));
}

}  // namespace services::signin::kalvo
