#pragma once
// HttpRequest: what HttpClient::Send sends. A plain value: build it, adjust its fields, hand
// it over.
//
//   auto request = HttpRequest::Post(url, jsonText, "application/json; charset=UTF-8");
//   request.SetBearerToken(token);            // Authorization: Bearer <token>
//   request.timeoutSeconds = 15;              // the whole exchange
//   request.connectTimeoutSeconds = 15;       // name lookup, TCP and TLS handshakes
//   request.idleTimeoutSeconds = 5;           // connected, but not a byte for this long
//   request.stallBytesPerSecond = 1024;       // slower than this ...
//   request.stallSeconds = 10;                // ... for this long
//
//   auto form = HttpRequest::PostForm(url, {{"grant_type", "authorization_code"}, {"code", c}});
//   auto file = HttpRequest::Get(cdnUrl);
//   file.followRedirects = false;             // the 3xx answer and its target come back
//
// Time-outs: a value that is not a positive number means "no limit of our own" (for the
// connect phase curl's default of 300 seconds still applies). The idle time-out ends a
// connected exchange as Timeout once no byte has gone either way for that long; the stall limit
// once fewer than stallBytesPerSecond have come in a second over stallSeconds (both positive,
// else no stall limit), so that an answer that trickles in ends long before its total time-out.
// Redirects are
// followed by default, at most `maxRedirects` hops (a negative value counts as 0); going over the
// limit is a transport error. Only http and https URLs are accepted, also as redirect targets. GET
// and HEAD carry no body; a POST without a "Content-Type" header goes out without one.
//
// Answer size: `maxBodyBytes` bounds the (decoded) body that is kept; 0 means the client's
// limit (HttpClient::SetMaxBodyBytes). An answer that announces a longer body, or whose body
// grows past the limit (chunked answers included), ends as a transport error "answer too
// large: N bytes (limit M bytes)" and its bytes are dropped.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/EnumTraits.h"
#include "platform/net/http/HttpHeaders.h"

namespace platform::net {

enum class HttpMethod { Get, Post, Head };

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: "a=1&b=x+y"; letters, digits and "*-._" stay, a blank
// becomes "+", every other byte "%XX" (upper-case hex).
std::string FormEncode(const FormFields& fields);

std::string_view MethodName(HttpMethod method);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    // The bytes sent as the body, unchanged (text or binary). POST only.
    std::string body;
    double timeoutSeconds = 0;
    double connectTimeoutSeconds = 0;
    double idleTimeoutSeconds = 0;
    long stallBytesPerSecond = 0;
    long stallSeconds = 0;
    bool followRedirects = true;
    int maxRedirects = 10;
    std::size_t maxBodyBytes = 0;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string_view contentType);
    static HttpRequest Post(std::string url, std::span<const std::uint8_t> body,
                            std::string_view contentType);
    static HttpRequest PostForm(std::string url, const FormFields& fields);

    void SetBody(std::span<const std::uint8_t> bytes);
    // Sets "Authorization: Bearer <token>".
    void SetBearerToken(std::string_view token);
};

}  // namespace platform::net

template <>
struct platform::engine::EnumTraits<platform::net::HttpMethod> {
    using enum platform::net::HttpMethod;
    static constexpr std::array<EnumEntry<platform::net::HttpMethod>, 3> entries{{
        {Get, "GET"},
        {Post, "POST"},
        {Head, "HEAD"},
    }};
};
