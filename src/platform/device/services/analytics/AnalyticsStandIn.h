#pragma once
// AnalyticsStandIn: an analytics and crash service that sends nothing and records everything.
// It is ready when the test says so: a dependency check waits until SetReady(true) (answer
// Available) or SetUnavailable(status); once decided, later checks get the same answer in the
// next frame.
//
//   AnalyticsStandIn analytics(loop);
//   analytics.CheckAndFixDependencies(onDone);   // waits
//   analytics.SetReady(true);                    // next frame: onDone(Available)
//   analytics.Events()[0].name;                  // what LogEvent recorded
//
// Everything is recorded whether or not the service is ready (each record tells which), so
// tests can check that callers wait for readiness themselves.
//
// Rules: main thread only; the loop must outlive the stand-in.

#include <optional>

#include "platform/device/services/analytics/IAnalyticsService.h"
#include "platform/device/services/internal/MainThread.h"

namespace platform::device {

class AnalyticsStandIn final : public IAnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        bool whileReady = false;
    };

    explicit AnalyticsStandIn(engine::Loop& loop) : _main(loop) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetLogLevel(AnalyticsLogLevel level) override { _logLevel = level; }
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    void SetUserProperty(std::string name, std::string value) override;
    void RecordException(std::string message) override {
        _exceptions.push_back(std::move(message));
    }
    void Log(std::string line) override { _crashLog.push_back(std::move(line)); }
    void SetCrashUserId(std::string userId) override { _crashUserId = std::move(userId); }

    // --- The test's side
    void SetReady(bool ready);
    void SetUnavailable(DependencyStatus status);
    bool IsReady() const { return _status == DependencyStatus::Available; }

    // --- What it was asked
    int DependencyChecks() const { return _checks; }
    const std::optional<AnalyticsLogLevel>& LogLevel() const { return _logLevel; }
    const std::vector<Event>& Events() const { return _events; }
    const std::optional<std::string>& UserId() const { return _userId; }
    const std::vector<std::pair<std::string, std::string>>& UserProperties() const {
        return _properties;
    }
    const std::vector<std::string>& Exceptions() const { return _exceptions; }
    const std::vector<std::string>& CrashLog() const { return _crashLog; }
    const std::optional<std::string>& CrashUserId() const { return _crashUserId; }

private:
    void AnswerWaiting();

    internal::MainThread _main;
    std::optional<DependencyStatus> _status;
    std::vector<std::function<void(DependencyStatus)>> _waiting;
    int _checks = 0;
    std::optional<AnalyticsLogLevel> _logLevel;
    std::vector<Event> _events;
    std::optional<std::string> _userId;
    std::vector<std::pair<std::string, std::string>> _properties;
    std::vector<std::string> _exceptions;
    std::vector<std::string> _crashLog;
    std::optional<std::string> _crashUserId;
};

}  // namespace platform::device
