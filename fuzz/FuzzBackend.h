#pragma once
// The backend side of the fuzz targets that feed answers to requests: a request manager on the
// loop's manual clock whose every exchange gets the one answer of the input.
//
//   fuzzsupport::QuietProcess();                  // once per process: no log output, fixed ids
//   fuzzsupport::FuzzBackend backend(loop, clock);
//   SendTheRequests();
//   backend.AnswerEveryExchange(answer, 20);      // up to 20 frames, a second each
//
// The manager's hooks do nothing unless the target gives them (the error popup's button, the
// reload of an expired session). Its retry delays pass at the next frame of
// AnswerEveryExchange: the back-off's seconds are not what the targets test, and waiting them
// out cost most of each input.

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace fuzzsupport {

inline void QuietProcess() {
    platform::engine::PlatformLog::SetSink([](platform::engine::LogLevel, std::string_view) {});
    // Prints are dropped before they are built (the masked copy of every answer among them);
    // warnings and errors are still built and written to the sink.
    foundation::LogSettings settings;
    settings.logTypeMode = foundation::LogSettings::LogMode::WarningsErrors;
    foundation::Log::SetLogSettings(settings);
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
        : _loop(loop), _clock(clock), _api(Services(_pending, _retries, std::move(hooks))) {}

    core::network::ApiManager& Api() { return _api; }
    // The paths asked by the exchanges in flight, in the order they were sent.
    std::vector<std::string> PendingPaths() const {
        std::vector<std::string> paths;
        for (const auto& exchange : _pending) {
            paths.push_back(exchange.path);
        }
        return paths;
    }
    // Forgets the exchanges in flight and the retries due: they are never answered.
    void DropExchanges() {
        _pending.clear();
        _retries.clear();
    }

    // Gives `answer` to every exchange in flight (a due retry sends its exchange first), runs a
    // frame and moves the clock a second; up to `frames` times, until `done` holds. Without
    // `done` it also ends once a few frames in a row had nothing to answer. `afterFrame` runs
    // after each frame.
    void AnswerEveryExchange(const platform::net::HttpResponse& answer, int frames,
                             const std::function<bool()>& done = {},
                             const std::function<void()>& afterFrame = {}) {
        constexpr int kIdleFrames = 3;
        int idle = 0;
        for (int frame = 0; frame < frames && !(done && done()); ++frame) {
            auto retries = std::move(_retries);
            _retries.clear();
            for (auto& retry : retries) {
                retry();
            }
            if (_pending.empty() && _retries.empty()) {
                if (!done && ++idle > kIdleFrames) {
                    return;
                }
            } else {
                idle = 0;
            }
            while (!_pending.empty()) {
                auto exchange = std::move(_pending.front().done);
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
    struct Exchange {
        std::string path;
        Done done;
    };

    static core::network::ApiManager::Services Services(std::deque<Exchange>& pending,
                                                        std::vector<std::function<void()>>& retries,
                                                        BackendHooks hooks) {
        core::network::ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string(kApiUrl); };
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
        services.delay = [&retries](double, std::function<void()> action) {
            retries.push_back(std::move(action));
        };
        services.transport = [&pending](platform::net::HttpRequest request, Done done) {
            std::string_view path(request.url);
            path.remove_prefix(std::min(path.size(), kApiUrl.size()));
            while (path.starts_with('/')) {
                path.remove_prefix(1);
            }
            pending.push_back({std::string(path), std::move(done)});
        };
        return services;
    }

    platform::engine::Loop& _loop;
    platform::engine::ManualClock& _clock;
    static constexpr std::string_view kApiUrl = "https://api.test.invalid";

    std::deque<Exchange> _pending;
    std::vector<std::function<void()>> _retries;
    core::network::ApiManager _api;
};

}  // namespace fuzzsupport
