#pragma once
// HttpResponse: how one request sent by HttpClient ended. Delivered once to the request's
// callback.
//
//   switch (response.result) {
//       case HttpResult::Finished:       use response.status, response.headers, response.Text()
//       case HttpResult::TransportError: response.closedGracefully, response.error
//       ...
//   }
//
// `result` is the final state:
//   Finished        a complete answer arrived, whatever its status (4xx and 5xx included).
//   TransportError  no usable answer: bad URL or request, name lookup failed, connection
//                   refused or reset, TLS failure, a cut-short body, too many redirects, an
//                   answer over the size limit ("answer too large: N bytes (limit M bytes)").
//                   `closedGracefully` is set when the server closed the connection in
//                   order without sending any answer ("empty reply from server").
//   Aborted         HttpRequestHandle::Abort ended it.
//   ConnectTimeout  a time-out before the connection was ready: name lookup, TCP connect or
//                   TLS handshake (for a followed redirect, the connection of that hop).
//   Timeout         a time-out after the connection was ready: the server was too slow to
//                   answer or to send the body.
// A time-out is classed by the phase it hit, whichever limit (total or connect) ran out.
//
// For a result other than Finished, `status`, `headers` and `body` hold whatever arrived
// before the end (often nothing; a body may be cut short).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/EnumTraits.h"
#include "platform/net/http/HttpHeaders.h"

namespace platform::net {

enum class HttpResult { Finished, TransportError, Aborted, ConnectTimeout, Timeout };

std::string_view ResultName(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::TransportError;
    bool closedGracefully = false;
    // The status of the last answer; 0 when none arrived.
    int status = 0;
    // The header fields of the last answer (of the redirect target when redirects are
    // followed).
    HttpHeaders headers;
    // The body bytes of the last answer, decoded from any content encoding.
    std::string body;
    // The absolute URL a redirect answer points at (the resolved "Location"); empty unless
    // the last answer is a redirect that was not followed.
    std::string redirectUrl;
    // The URL of the last answer (differs from the request's after followed redirects).
    std::string finalUrl;
    // The client's description of what went wrong; empty for Finished.
    std::string error;
    // Seconds from Send until the end.
    double elapsedSeconds = 0;

    std::string_view Text() const { return body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
    bool IsSuccessStatus() const { return status >= 200 && status <= 299; }
    bool IsRedirectStatus() const { return status >= 300 && status <= 399 && status != 304; }
};

}  // namespace platform::net

template <>
struct platform::engine::EnumTraits<platform::net::HttpResult> {
    using enum platform::net::HttpResult;
    static constexpr std::array<EnumEntry<platform::net::HttpResult>, 5> entries{{
        {Finished, "Finished"},
        {TransportError, "TransportError"},
        {Aborted, "Aborted"},
        {ConnectTimeout, "ConnectTimeout"},
        {Timeout, "Timeout"},
    }};
};
