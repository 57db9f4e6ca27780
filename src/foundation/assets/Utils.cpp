#include "foundation/assets/Utils.h"

#include "platform/net/http/HttpClient.h"

namespace foundation {

platform::engine::Task<platform::net::HttpResponse> Utils::GetAwaiter(
    platform::net::HttpClient& http, platform::net::HttpRequest request) {
    platform::engine::TaskCompletionSource<platform::net::HttpResponse> source;
    auto task = source.GetTask();
    // Only the callback holds the source: a client destroyed first drops it, and the wait
    // ends with BrokenPromise instead of hanging.
    http.Send(std::move(request), [source = std::move(source)](platform::net::HttpResponse r) {
        auto copy = source;
        copy.SetResult(std::move(r));
    });
    return task;
}

}  // namespace foundation
