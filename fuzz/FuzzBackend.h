#pragma once
// The backend side of the fuzz targets that feed answers to requests: a request manager on the
// loop's manual clock whose every exchange gets the one answer of the input.
//
//   fuzzsupport::QuietProcess();                  // once per process: no log output, fixed ids
//   fuzzsupport::FuzzBackend backend(loop, clock);
//   SendTheRequests();
//   backend.AnswerEveryExchange(answer, 20);      // 20 frames, a second each
//
// The manager's hooks do nothing unless the target gives them (the error popup's button, the
// reload of an expired session).

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Task.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace fuzzsupport {

inline void QuietProcess() {
    platform::engine::PlatformLog::SetSink([](platform::engine::LogLevel, std::string_view) {});
    foundation::json::SetMemberErrorReporter(
        [](const std::string&, const std::string&, const std::string&) {});
    core::network::RequestContext::SetDeviceIdProvider(
        [] { return std::optional<std::string>("device-1"); });
    core::network::RequestContext::SetSessionIdProvider(
        [] { return std::optional<std::string>("session-abcdef123456"); });
}

// A finished HTTP 200 exchange whose body is `body`: what the backend answered.
inline platform::net::HttpResponse OkAnswer(std::string_view body) {
    platform::net::HttpResponse answer;
    answer.result = platform::net::HttpResult::Finished;
    answer.status = 200;
    answer.body.assign(body);
    return answer;
}

struct BackendHooks {
    std::function<void(std::function<void()> onContinue)> errorPopup;
    std::function<void()> reload;
};

class FuzzBackend {
public:
    using Done = std::function<void(platform::net::HttpResponse)>;

    FuzzBackend(platform::engine::Loop& loop, platform::engine::ManualClock& clock,
                BackendHooks hooks = {})
        : _loop(loop), _clock(clock), _api(Services(_pending, std::move(hooks))) {}

    core::network::ApiManager& Api() { return _api; }
    // Forgets the exchanges in flight: they are never answered.
    void DropExchanges() { _pending.clear(); }

    // Gives `answer` to every exchange in flight, runs a frame and moves the clock a second;
    // `frames` times, or until `done` holds. `afterFrame` runs after each frame.
    void AnswerEveryExchange(const platform::net::HttpResponse& answer, int frames,
                             const std::function<bool()>& done = {},
                             const std::function<void()>& afterFrame = {}) {
        for (int frame = 0; frame < frames && !(done && done()); ++frame) {
            while (!_pending.empty()) {
                auto exchange = std::move(_pending.front());
                _pending.pop_front();
                _loop.GetDispatcher().Post(
                    [exchange, answer]() mutable { exchange(std::move(answer)); });
            }
            _loop.RunFrame();
            if (afterFrame) {
                afterFrame();
            }
            _clock.Advance(1);
        }
    }

private:
    static core::network::ApiManager::Services Services(std::deque<Done>& pending,
                                                        BackendHooks hooks) {
        core::network::ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.test.invalid"); };
        services.showError = [popup = std::move(hooks.errorPopup)](const std::string&,
                                                                   std::function<void()> onContinue,
                                                                   const std::string&) {
            if (popup) {
                popup(std::move(onContinue));
            }
        };
        services.translate = [](const std::string& key) { return key; };
        services.showBadInternetNotification = [] {};
        services.trackServerConnectionFailed = [](const std::string&, const std::string&) {};
        services.clearSession = [] {};
        services.reload = [reload = std::move(hooks.reload)](const std::string&) {
            if (reload) {
                reload();
            }
        };
        services.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        services.transport = [&pending](platform::net::HttpRequest, Done done) {
            pending.push_back(std::move(done));
        };
        return services;
    }

    platform::engine::Loop& _loop;
    platform::engine::ManualClock& _clock;
    std::deque<Done> _pending;
    core::network::ApiManager _api;
};

}  // namespace fuzzsupport
