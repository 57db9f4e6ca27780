#pragma once
// The crash reporter as the program's crash-report wrapper sees it: started with a
// configuration, it sends handled errors with a context, a grouping hash and metadata tabs,
// keeps breadcrumbs, knows the user, and lets the program add to every report before it goes.
//
//   reporter.Start({apiKey, "production", "4.12.0"});
//   reporter.AddOnError([](CrashReport& report) {
//       report.metadata["Status"]["level"] = "12";
//       return true;                                  // false drops the report
//   });
//   reporter.Notify("Symbols issues", [](CrashReport& r) { r.context = "Symbols issues"; });
//   reporter.LeaveBreadcrumb("App suspend", {});
//
// Rules: calls from the main thread. A report callback runs where the report is prepared and
// must only read.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::device {

using CrashMetadata = std::map<std::string, std::string>;

struct CrashReporterConfiguration {
    std::string apiKey;
    std::string releaseStage;
    std::string appVersion;
    int maxBreadcrumbs = 100;
};

struct CrashUser {
    std::string id;
    std::string email;
    std::string name;
};

struct CrashBreadcrumb {
    std::string message;
    CrashMetadata metadata;
};

struct CrashReport {
    std::string errorClass;
    std::string message;
    std::string context;
    std::string groupingHash;
    bool handled = true;
    CrashUser user;
    std::map<std::string, CrashMetadata> metadata;  // tab -> key -> value
    std::vector<CrashBreadcrumb> breadcrumbs;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    // Throws std::invalid_argument when the configuration cannot be used.
    virtual void Start(const CrashReporterConfiguration& configuration) = 0;
    virtual bool IsStarted() const = 0;
    virtual void AddOnError(std::function<bool(CrashReport&)> callback) = 0;
    virtual void Notify(const std::string& message,
                        std::function<void(CrashReport&)> prepare = {}) = 0;
    virtual void LeaveBreadcrumb(const std::string& message, const CrashMetadata& metadata) = 0;
    virtual void SetUser(const std::string& id, const std::string& email,
                         const std::string& name) = 0;
};

}  // namespace platform::device
