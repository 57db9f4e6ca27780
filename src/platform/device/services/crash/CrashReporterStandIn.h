#pragma once
// CrashReporterStandIn: a crash reporter that sends nothing and keeps every report it would
// have sent, after the report callbacks ran, with the user and the breadcrumbs of that moment.
//
//   CrashReporterStandIn reporter;
//   reporter.Start({"0123456789abcdef0123456789abcdef", "development", "1.0"});
//   reporter.Notify("Payment Close Failed");
//   reporter.Reports()[0].message;
//
// Start refuses an API key that is not 32 hexadecimal digits (std::invalid_argument), like the
// service does; SetStartFailure makes the next Start throw a given text. Before a successful
// Start, reports and breadcrumbs are dropped and counted. Breadcrumbs keep the newest
// maxBreadcrumbs. A callback that returns false drops the report (counted too).
//
// Rules: main thread only.

#include <optional>
#include <vector>

#include "platform/device/services/crash/ICrashReporter.h"

namespace platform::device {

class CrashReporterStandIn final : public ICrashReporter {
public:
    void Start(const CrashReporterConfiguration& configuration) override;
    bool IsStarted() const override { return _started; }
    void AddOnError(std::function<bool(CrashReport&)> callback) override;
    void Notify(const std::string& message,
                std::function<void(CrashReport&)> prepare = {}) override;
    void LeaveBreadcrumb(const std::string& message, const CrashMetadata& metadata) override;
    void SetUser(const std::string& id, const std::string& email, const std::string& name) override;

    // --- The test's side
    void SetStartFailure(std::optional<std::string> message) { _startFailure = std::move(message); }

    // --- What it holds
    const CrashReporterConfiguration& Configuration() const { return _configuration; }
    const std::vector<CrashReport>& Reports() const { return _reports; }
    const std::vector<CrashBreadcrumb>& Breadcrumbs() const { return _breadcrumbs; }
    const CrashUser& User() const { return _user; }
    int Dropped() const { return _dropped; }

private:
    bool _started = false;
    std::optional<std::string> _startFailure;
    CrashReporterConfiguration _configuration;
    std::vector<std::function<bool(CrashReport&)>> _callbacks;
    std::vector<CrashReport> _reports;
    std::vector<CrashBreadcrumb> _breadcrumbs;
    CrashUser _user;
    int _dropped = 0;
};

}  // namespace platform::device
