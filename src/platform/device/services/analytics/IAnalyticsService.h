#pragma once
// The analytics service with its crash service, as the program's analytics wrapper sees it:
// a dependency check that tells when the service is ready, events with typed parameters, the
// user id and user properties, and the crash service's non-fatal reports, log lines and user.
//
//   analytics.CheckAndFixDependencies([&](DependencyStatus s) { ready = s == Available; });
//   analytics.LogEvent("payment_completed", {{"revenue", 4.99}, {"currency", "EUR"}});
//   analytics.RecordException("Symbols issues");
//
// Rules: calls from the main thread; the dependency answer arrives on the main thread in a
// later frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/EnumTraits.h"

namespace platform::device {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetLogLevel(AnalyticsLogLevel level) = 0;

    // --- Analytics
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;

    // --- Crash service
    // A non-fatal report whose only content is the message.
    virtual void RecordException(std::string message) = 0;
    virtual void Log(std::string line) = 0;
    virtual void SetCrashUserId(std::string userId) = 0;
};

}  // namespace platform::device

template <>
struct platform::engine::EnumTraits<platform::device::DependencyStatus> {
    using enum platform::device::DependencyStatus;
    static constexpr std::array<EnumEntry<platform::device::DependencyStatus>, 8> entries{{
        {Available, "Available"},
        {UnavailableDisabled, "UnavailableDisabled"},
        {UnavailableInvalid, "UnavailableInvalid"},
        {UnavailableMissing, "UnavailableMissing"},
        {UnavailablePermission, "UnavailablePermission"},
        {UnavailableUpdating, "UnavailableUpdating"},
        {UnavailableUpdateRequired, "UnavailableUpdateRequired"},
        {UnavailableOther, "UnavailableOther"},
    }};
};
