#pragma once
// Bugsnag: connects the log's traces and breadcrumbs to the crash-report services.
//
// In the crash-report editions (Config::IsVantaroApp or Config::IsTavrinApp) it starts the
// crash reporter with the build's configuration, sends each Log::Trace as a handled error
// (message = the description, context = the type, grouping hash = type + description), leaves
// each Log::Breadcrumb as a manual breadcrumb and adds a "Status" tab of app state to every
// report. In every edition it installs the log's trace and breadcrumb hooks: outside those
// editions a trace becomes a non-fatal report of the analytics wrapper's crash service with
// the type as its text, and in every edition a breadcrumb also becomes the crash-service log
// line "<message> : <metadata as JSON>" while the analytics wrapper is enabled and initialised.
//
//   Bugsnag bugsnag(&reporter, Bugsnag::IsCrashReportEdition(),
//                   CrashReporterSettings::FromBuildSettings(BuildSettings::Current()),
//                   [] { return FrameworkManager::Instance().Firebase(); });
//   bugsnag.SetUser(userId, userName);             // every heartbeat
//
// Failures. Starting the reporter and setting its user catch every exception: a breadcrumb
// with its text and the error "Bugsnag error while init: " or "Bugsnag error while setting
// user:" with the message. The hooks are installed even when the start failed.
//
// Rules: main thread only (the report callback runs where the reporter prepares a report and
// only reads). The reporter must outlive the wrapper; the hooks hold the wrapper weakly.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Log.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace platform::device {
class ICrashReporter;
struct CrashReport;
}  // namespace platform::device

namespace services::frameworks {

class Firebase;

class Bugsnag {
public:
    // The analytics wrapper of the moment, or nullptr.
    using AnalyticsWrapper = std::function<Firebase*()>;

    Bugsnag(platform::device::ICrashReporter* reporter, bool crashReportEdition,
            const CrashReporterSettings& settings, AnalyticsWrapper analytics);
    ~Bugsnag();
    Bugsnag(const Bugsnag&) = delete;
    Bugsnag& operator=(const Bugsnag&) = delete;

    // Config::IsVantaroApp() || Config::IsTavrinApp().
    static bool IsCrashReportEdition();
    bool CrashReportEdition() const { return _crashReportEdition; }

    // Crash-report editions: the reporter's user, with an empty e-mail address.
    void SetUser(const std::string& userId, const std::string& userName);
    // A handled exception, reported the way a trace is (type = context, text = description).
    void NotifyHandled(const std::string& type, const std::string& description);

private:
    void OnTrace(const std::string& messageType, const std::string& messageDescription);
    void OnBreadcrumb(const std::string& message,
                      const std::optional<foundation::BreadcrumbMetadata>& metadata);
    static void AddStatus(platform::device::CrashReport& report);

    platform::device::ICrashReporter* _reporter;
    bool _crashReportEdition;
    AnalyticsWrapper _analytics;
    std::shared_ptr<Bugsnag*> _self;
};

}  // namespace services::frameworks
