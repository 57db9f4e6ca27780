/*
 * Puts an ApiManager into a closed world for tests: the constructor replaces its services with
 * lambdas that record into plain members, so popups, toasts, reloads and sent requests can be
 * asserted directly. A request that goes out lands in sent and its completion callback in pending;
 * Answer takes the oldest callback, posts it with a made-up response and runs one frame, after
 * which the outcome can be checked. Log output is collected in lines through the platform sink.
 * Sink, log settings and RequestContext providers live outside the fixture, so the destructor
 * restores or clears them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/GenericRequest.h"
#include "foundation/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace apitest {

using namespace core::network;
namespace json = foundation::json;
using platform::net::HttpResponse;
using platform::net::HttpResult;

struct TestResponse : BaseResponse {
    int Value = 0;
    // Tests send the key as "value" and expect it here, so {"value":9} has to give Value 9
    // although the field is registered with a capital letter.
    static void Map(json::Mapper<TestResponse>& m) { m.Field("Value", &TestResponse::Value); }
};

// Counts how often the response and error hooks run, so a test can tell them apart from the
// callbacks handed to Request.
class TestRequest : public GenericRequest<TestResponse> {
public:
    // The base takes addSession right after the path, here it comes last with a default; mind the
    // order when adding a flag, since neighbouring bools swap without a compile error.
    TestRequest(std::string path, bool handleBadConnection, bool showErrors, bool addSession = true)
        : GenericRequest(std::move(path), addSession, handleBadConnection, showErrors) {}

    int handledResponses = 0;
    int handledErrors = 0;
    bool rejectInFinalize = false;

protected:
    void HandleResponse(TestResponse&) override { ++handledResponses; }
    void HandleError(const RequestError&) override { ++handledErrors; }
    std::shared_ptr<TestResponse> FinalizeResponse(std::shared_ptr<TestResponse> r,
                                                   const json::Value&,
                                                   const std::string&) override {
        // A null return is how a request refuses an answer that parsed well; the manager then has
        // to report a failure.
        return rejectInFinalize ? nullptr : r;
    }
};

struct Popup {
    std::string text;
    std::function<void()> onContinue;
    std::string code;
};

// A manager on a manual clock whose HTTP exchanges are answered by the test.
class ApiTest : public ::testing::Test {
protected:
    ApiTest() {
        // SetSink hands back the sink it replaces, which the destructor needs to restore.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) {
                lines.emplace_back(line);
            });
        foundation::LogSettings settings;
        settings.tags = {"mapi"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}});
        RequestContext::SetDeviceIdProvider([] { return std::optional<std::string>("device-1"); });
        // Read at call time, so a test may change sessionId after construction.
        RequestContext::SetSessionIdProvider([this] { return sessionId; });
        ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.test.invalid"); };
        services.showError = [this](const std::string& text, std::function<void()> onContinue,
                                    const std::string& code) {
            // The continuation is stored, not run: a test presses the popup's button by calling
            // onContinue itself.
            popups.push_back({text, std::move(onContinue), code});
        };
        // The wrapper makes translated text distinguishable from a raw key or a server message.
        services.translate = [](const std::string& key) { return "T(" + key + ")"; };
        services.showBadInternetNotification = [this] { ++toasts; };
        services.trackServerConnectionFailed = [this](const std::string& endpoint,
                                                      const std::string& error) {
            kpis.push_back(endpoint + "|" + error);
        };
        services.clearSession = [this] { ++sessionClears; };
        services.reload = [this](const std::string& reason) { reloads.push_back(reason); };
        services.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        services.transport = [this](platform::net::HttpRequest request,
                                    std::function<void(HttpResponse)> done) {
            // Entries stay in sent for the whole test, so its size counts resends too, while
            // pending shrinks with each answer.
            sent.push_back(request);
            pending.push_back(std::move(done));
        };
        api = std::make_unique<ApiManager>(std::move(services));
    }
    ~ApiTest() override {
        // The manager goes first, while the members its services reach through this are still
        // alive.
        api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
    }

    // Completes the oldest exchange in flight on the next frame.
    void Answer(HttpResult result, int status = 0, std::string body = {}, bool graceful = false,
                std::string error = {}) {
        // A fatal assertion leaves only Answer, not the calling test, which runs on with nothing
        // answered.
        ASSERT_FALSE(pending.empty()) << "no exchange in flight";
        // Taken off the queue before it runs, so an exchange started from inside the callback
        // simply queues up as the next one.
        auto done = std::move(pending.front());
        pending.pop_front();
        HttpResponse response;
        response.result = result;
        response.status = status;
        response.body = std::move(body);
        response.closedGracefully = graceful;
        response.error = std::move(error);
        loop.GetDispatcher().Post([done, response]() mutable { done(std::move(response)); });
        loop.RunFrame();
    }
    void AnswerJson(std::string body, int status = 200) {
        Answer(HttpResult::Finished, status, std::move(body));
    }

    bool Logged(const std::string& fragment) const {
        for (auto& line : lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::optional<std::string> sessionId = std::string("session-abcdef123456");
    std::vector<std::string> lines;
    platform::engine::PlatformLog::Sink previousSink;
    // The loop keeps to this clock, so it has to be declared, and thereby built, before the loop.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    std::vector<platform::net::HttpRequest> sent;
    std::deque<std::function<void(HttpResponse)>> pending;
    std::vector<Popup> popups;
    std::vector<std::string> kpis;
    std::vector<std::string> reloads;
    int toasts = 0;
    int sessionClears = 0;
    std::unique_ptr<ApiManager> api;
};

}  // namespace apitest
