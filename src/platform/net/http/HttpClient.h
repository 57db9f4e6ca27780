#pragma once
// HttpClient: asynchronous HTTP and HTTPS requests, driven by the frame loop.
//
// All traffic to the backend, the CDN and the static hosts goes through one client. It sits
// on libcurl's multi interface: the client registers a poller with the loop, and every frame
// the poller moves each transfer on without blocking, so many requests run at once on the
// main thread. There are no threads of our own.
//
//   HttpClient http;                                   // on Loop::Current()
//   auto request = HttpRequest::Post(url, json, "application/json; charset=UTF-8");
//   request.timeoutSeconds = 15;
//   request.connectTimeoutSeconds = 15;
//   HttpRequestHandle handle = http.Send(std::move(request), [](HttpResponse response) {
//       if (response.result == HttpResult::Finished && response.IsSuccessStatus()) {
//           Parse(response.Text());
//       }
//   });
//   ...
//   handle.Abort();                                    // callback runs with Aborted
//
// The final states are described in HttpResponse.h. Telling the two time-outs apart: curl
// reports one error for both, so the client watches the connect phase itself. A transfer
// counts as connected once curl is about to send the request on a ready connection (after
// the TLS handshake for https); a followed redirect starts a new connect phase. A time-out
// while not connected is ConnectTimeout, otherwise Timeout.
//
// Answer size: every client bounds what it keeps of an answer (kDefaultMaxBodyBytes unless
// SetMaxBodyBytes says otherwise; a request may name its own limit). Past the limit the
// transfer is stopped at once, so no more than the limit plus one network read is held.
//
// Security: TLS peers are always verified against the system's CA store; only http and
// https are spoken, also when following redirects. Loopback addresses never go through a
// proxy from the environment.
//
// Rules:
// - Main thread only. Destroy the client before its loop.
// - The callback runs exactly once per request, on the main thread, from the loop's
//   dispatcher: never inside Send or Abort, also when the request fails at once (a URL that
//   is not http or https, a bad header).
// - Destroying the client ends every transfer in flight and drops every callback not yet
//   run, including those already queued on the dispatcher: none of them is called, so
//   owners that die together with the client are never called back. Handles then read
//   inactive and Abort does nothing. A callback may destroy the client.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/net/http/HttpHeaders.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace platform::engine {
class Loop;
}

namespace platform::net {

namespace internal {
class HttpClientState;
}

// Names one request sent by an HttpClient. Copyable; a default handle names nothing.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;

    // Ends the request if it is still in flight; its callback then runs once, with Aborted.
    // For a request that already ended (or whose client is gone) it does nothing.
    void Abort();
    // True while the request is in flight: sent and not yet ended.
    bool IsActive() const;
    std::uint64_t Id() const { return _id; }

private:
    friend class HttpClient;
    HttpRequestHandle(std::weak_ptr<internal::HttpClientState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<internal::HttpClientState> _state;
    std::uint64_t _id = 0;
};

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    // Polled by Loop::Current(); throws std::logic_error when there is no loop.
    HttpClient();
    explicit HttpClient(engine::Loop& loop);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    // Starts the request. The callback may be empty.
    HttpRequestHandle Send(HttpRequest request, Callback onComplete);

    // Requests in flight (sent and not yet ended).
    std::size_t ActiveCount() const;

    // The body limit of requests that name none; applies to requests sent afterwards. 0
    // restores the default.
    static constexpr std::size_t kDefaultMaxBodyBytes = 128ULL * 1024 * 1024;
    void SetMaxBodyBytes(std::size_t bytes);
    std::size_t MaxBodyBytes() const;

private:
    std::shared_ptr<internal::HttpClientState> _state;
};

}  // namespace platform::net
