/*
 * Routes the log's trace and breadcrumb hooks to the crash reporter, the analytics wrapper or
 * both, depending on the edition flag fixed at construction. The constructor starts the reporter
 * if the edition uses it and then installs the hooks, which reach this object through a shared
 * cell that the destructor clears. Each report passes through AddStatus, which reads the app's
 * state at that moment.
 */
#include "services/frameworks/Bugsnag.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/extensions/Text.h"
#include "platform/device/services/crash/ICrashReporter.h"
#include "services/frameworks/AppReadings.h"
#include "services/frameworks/Firebase.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::frameworks {

using foundation::Log;

namespace {

// Joins the names with ", ": {"Shop", "Bonus"} gives "Shop, Bonus", and an empty list gives an
// empty text.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        if (!text.empty()) {
            text += ", ";
        }
        text += name;
    }
    return text;
}

}  // namespace

Bugsnag::Bugsnag(platform::device::ICrashReporter* reporter, bool crashReportEdition,
                 const CrashReporterSettings& settings, AnalyticsWrapper analytics)
    : _reporter(reporter),
      _crashReportEdition(crashReportEdition),
      _analytics(std::move(analytics)),
      _self(std::make_shared<Bugsnag*>(this)) {
    if (_crashReportEdition) {
        try {
            if (!_reporter) {
                throw std::runtime_error("no crash reporter on this device");
            }
            platform::device::CrashReporterConfiguration configuration;
            configuration.apiKey = settings.apiKey;
            configuration.releaseStage = settings.releaseStage;
            configuration.appVersion = core::app::Device::ApplicationVersion();
            configuration.maxBreadcrumbs = settings.maxBreadcrumbs;
            // Registered before Start, so the callback is already in place for a report made
            // during start-up. It captures nothing and AddStatus is static, so it does not depend
            // on this wrapper's lifetime.
            _reporter->AddOnError([](platform::device::CrashReport& report) {
                AddStatus(report);
                return true;
            });
            _reporter->Start(configuration);
        } catch (...) {
            internal::ReportCurrentException("Bugsnag error while init: ");
        }
    }

    // The hooks are global and can outlive this object, so they hold a weak pointer to the cell
    // and not this. A call goes through only while the cell exists and still points to a wrapper;
    // otherwise it does nothing.
    std::weak_ptr<Bugsnag*> weak = _self;
    Log::BugsnagTraceImpl = [weak](const std::string& type, const std::string& description) {
        if (auto self = weak.lock(); self && *self) {
            (*self)->OnTrace(type, description);
        }
    };
    Log::BreadcrumbTraceImpl = [weak](const std::string& message,
                                      const std::optional<foundation::BreadcrumbMetadata>& data) {
        if (auto self = weak.lock(); self && *self) {
            (*self)->OnBreadcrumb(message, data);
        }
    };
}

// Clearing the cell also covers a hook that has already locked it: it then finds null instead of a
// destroyed wrapper. The hooks themselves stay installed in Log.
Bugsnag::~Bugsnag() {
    *_self = nullptr;
}

bool Bugsnag::IsCrashReportEdition() {
    return core::Configuration::Config::IsVantaroApp() ||
           core::Configuration::Config::IsTavrinApp();
}

void Bugsnag::SetUser(const std::string& userId, const std::string& userName) {
    if (!_crashReportEdition) {
        return;
    }
    try {
        if (!_reporter) {
            // Thrown inside the try so that a missing reporter takes the same reporting path as a
            // failing call.
            throw std::runtime_error("no crash reporter on this device");
        }
        _reporter->SetUser(userId, "", userName);
    } catch (...) {
        internal::ReportCurrentException("Bugsnag error while setting user:");
    }
}

void Bugsnag::NotifyHandled(const std::string& type, const std::string& description) {
    OnTrace(type, description);
}

// Takes exactly one of two routes. In the crash-report editions the trace goes to the reporter, or
// is dropped without one, and does not fall through to the analytics wrapper.
void Bugsnag::OnTrace(const std::string& messageType, const std::string& messageDescription) {
    if (_crashReportEdition) {
        if (_reporter) {
            // The lambda captures the two strings by reference, so it is valid only while this
            // call runs; it must not be stored for later.
            _reporter->Notify(messageDescription, [&](platform::device::CrashReport& report) {
                report.context = messageType;
                // The description is part of the hash, so the same type with two descriptions
                // gives two groups: "Load" with "timeout" hashes as "Loadtimeout", with "missing"
                // as "Loadmissing".
                report.groupingHash = messageType + messageDescription;
            });
        }
        return;
    }
    // The wrapper is looked up on each call, as it may be made after this object or be absent.
    if (Firebase* firebase = _analytics ? _analytics() : nullptr) {
        firebase->LogCrashlyticsException(messageType, messageType);
    }
}

void Bugsnag::OnBreadcrumb(const std::string& message,
                           const std::optional<foundation::BreadcrumbMetadata>& metadata) {
    // Unlike a trace, a breadcrumb can go to both services, so there is no return after this
    // branch. Absent metadata is passed to the reporter as an empty map.
    if (_crashReportEdition && _reporter) {
        _reporter->LeaveBreadcrumb(message, metadata.value_or(foundation::BreadcrumbMetadata{}));
    }
    Firebase* firebase = _analytics ? _analytics() : nullptr;
    if (!firebase || !firebase->Enabled() || !firebase->FinishedInitializing()) {
        return;
    }
    nlohmann::ordered_json json;  // null for an absent value
    if (metadata) {
        // Made an object before the loop so that present but empty metadata is written as {},
        // distinct from the null of absent metadata.
        json = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *metadata) {
            json[key] = value;
        }
    }
    firebase->LogToCrashService(message + " : " + foundation::ExtensionMethods::ToJson(json));
}

void Bugsnag::AddStatus(platform::device::CrashReport& report) {
    // While the app is not running there is no state worth reading, and the report goes on without
    // the "Status" tab.
    if (!AppReadings::AppRunning()) {
        return;
    }
    auto& status = report.metadata["Status"];
    if (auto overlay = AppReadings::OpenOverlayScene()) {
        status["openOverlayScene"] = *overlay;
    }
    // An absent list (no scene manager) and an empty one (no popup loaded) both leave the entry
    // out.
    if (auto popups = AppReadings::LoadedPopupScenes(); popups && !popups->empty()) {
        status["openPopupScenes"] = Joined(*popups);
    }
    if (auto loginType = AppReadings::LastLoginType()) {
        status["loginType"] = *loginType;
    }
    if (const auto* config = core::Configuration::Config::Running()) {
        status["casino"] = std::string(core::Configuration::BundleNameText(config->AppBundle()));
    }
    const AppUser user = AppReadings::User();
    status["level"] = std::to_string(user.level);
    status["chips"] = core::l10n::CoreExtensionMethods::ToChipString(user.chips);
    status["joker"] = core::l10n::CoreExtensionMethods::ToChipString(user.jokers);
    status["payment IsInitialized"] = AppReadings::PaymentInitialized() ? "true" : "false";
}

}  // namespace services::frameworks
