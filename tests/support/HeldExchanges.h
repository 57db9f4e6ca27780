#pragma once
// A request manager whose exchanges wait until the test answers them, by path (namespace
// testsupport). It installs the device and session ids the requests carry and removes them again.
//
//   testsupport::HeldExchanges backend{loop, "https://api.test.invalid/"};
//   feature.Load();
//   backend.Answer("drop-slot/getAll", body);   // the oldest exchange of that path
//   EXPECT_EQ(backend.Sent("drop-slot/collect"), 1u);

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Task.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace testsupport {

class HeldExchanges {
public:
    // baseUrl ends in "/"; the paths are relative to it.
    HeldExchanges(platform::engine::Loop& loop, std::string_view baseUrl)
        : _loop(loop), _baseUrl(baseUrl) {
        core::network::RequestContext::SetDeviceIdProvider(
            [] { return std::optional<std::string>("device-1"); });
        core::network::RequestContext::SetSessionIdProvider(
            [] { return std::optional<std::string>("session-1"); });
        core::network::ApiManager::Services api;
        api.apiServiceUrl = [url = _baseUrl] { return url.substr(0, url.size() - 1); };
        api.translate = [](const std::string& key) { return key; };
        api.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        api.transport = [this](platform::net::HttpRequest request,
                               std::function<void(platform::net::HttpResponse)> done) {
            sent.push_back(request);
            _pending.push_back({std::move(request), std::move(done)});
        };
        _api = std::make_unique<core::network::ApiManager>(std::move(api));
    }
    ~HeldExchanges() {
        _api.reset();
        core::network::RequestContext::SetDeviceIdProvider({});
        core::network::RequestContext::SetSessionIdProvider({});
    }
    HeldExchanges(const HeldExchanges&) = delete;
    HeldExchanges& operator=(const HeldExchanges&) = delete;

    bool InFlight(const std::string& path) const {
        return std::any_of(_pending.begin(), _pending.end(),
                           [&](const Exchange& e) { return e.request.url == _baseUrl + path; });
    }

    // Answers the oldest exchange of the path in flight (waits a few frames for it).
    void Answer(const std::string& path, const std::string& body, int status = 200) {
        _loop.RunUntil([&] { return InFlight(path); }, 1);
        const auto it = Find(path);
        ASSERT_NE(it, _pending.end()) << "no " << path << " in flight";
        auto done = std::move(it->done);
        _pending.erase(it);
        platform::net::HttpResponse response;
        response.result = platform::net::HttpResult::Finished;
        response.status = status;
        response.body = body;
        _loop.GetDispatcher().Post([done, response]() mutable { done(std::move(response)); });
        _loop.RunFrames(5);
    }

    std::size_t Sent(const std::string& path) const {
        return static_cast<std::size_t>(std::count_if(
            sent.begin(), sent.end(), [&](const auto& r) { return r.url == _baseUrl + path; }));
    }

    // Every request sent, in order.
    std::vector<platform::net::HttpRequest> sent;

private:
    struct Exchange {
        platform::net::HttpRequest request;
        std::function<void(platform::net::HttpResponse)> done;
    };

    std::deque<Exchange>::iterator Find(const std::string& path) {
        return std::find_if(_pending.begin(), _pending.end(),
                            [&](const Exchange& e) { return e.request.url == _baseUrl + path; });
    }

    platform::engine::Loop& _loop;
    std::string _baseUrl;
    std::deque<Exchange> _pending;
    std::unique_ptr<core::network::ApiManager> _api;
};

}  // namespace testsupport
