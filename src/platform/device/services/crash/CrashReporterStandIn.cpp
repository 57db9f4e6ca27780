#include "platform/device/services/crash/CrashReporterStandIn.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::device {

void CrashReporterStandIn::Start(const CrashReporterConfiguration& configuration) {
    if (_startFailure) {
        throw std::runtime_error(*std::exchange(_startFailure, std::nullopt));
    }
    const std::string& key = configuration.apiKey;
    const bool hex =
        key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    if (!hex) {
        throw std::invalid_argument("the crash reporter API key must be 32 hexadecimal digits");
    }
    _configuration = configuration;
    _configuration.maxBreadcrumbs = std::max(0, configuration.maxBreadcrumbs);
    _started = true;
}

void CrashReporterStandIn::AddOnError(std::function<bool(CrashReport&)> callback) {
    if (callback) {
        _callbacks.push_back(std::move(callback));
    }
}

void CrashReporterStandIn::Notify(const std::string& message,
                                  std::function<void(CrashReport&)> prepare) {
    if (!_started) {
        ++_dropped;
        return;
    }
    CrashReport report;
    report.errorClass = "Exception";
    report.message = message;
    report.user = _user;
    report.breadcrumbs = _breadcrumbs;
    if (prepare) {
        prepare(report);
    }
    for (const auto& callback : _callbacks) {
        if (!callback(report)) {
            ++_dropped;
            return;
        }
    }
    _reports.push_back(std::move(report));
}

void CrashReporterStandIn::LeaveBreadcrumb(const std::string& message,
                                           const CrashMetadata& metadata) {
    if (!_started) {
        ++_dropped;
        return;
    }
    _breadcrumbs.push_back({message, metadata});
    const auto limit = static_cast<std::size_t>(_configuration.maxBreadcrumbs);
    if (_breadcrumbs.size() > limit) {
        _breadcrumbs.erase(_breadcrumbs.begin(),
                           _breadcrumbs.begin() + static_cast<long>(_breadcrumbs.size() - limit));
    }
}

void CrashReporterStandIn::SetUser(const std::string& id, const std::string& email,
                                   const std::string& name) {
    _user = {id, email, name};
}

}  // namespace platform::device
