/*
 * Wraps analytics, crash reports and performance traces behind one start-up. The constructor
 * installs the crash hook and asks for the SDK's dependencies; the answer is posted to the main
 * thread, where OnDependencies marks the wrapper as initialised. Events, user ids and crash log
 * lines are held to Ready, while performance traces need only their own bridge. What arrives too
 * early is dropped, not queued.
 */
#include "services/frameworks/Firebase.h"

#include <stdexcept>

#include "foundation/Log.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Loop.h"
#include "services/frameworks/internal/WrapperFailure.h"
#include "services/native/FirebasePerformanceBridge.h"

namespace services::frameworks {

using foundation::Log;
using platform::device::DependencyStatus;

FirebasePerformanceAndroidNative::FirebasePerformanceAndroidNative()
    : _bridge(std::make_unique<native::GelvNative::FirebasePerformance::Android::NativeBridge>()) {}

// Defaulted here, where the bridge's header is included, because destroying a unique_ptr needs the
// complete type.
FirebasePerformanceAndroidNative::~FirebasePerformanceAndroidNative() = default;

void FirebasePerformanceAndroidNative::StartTrace(const std::string& traceId) {
    _bridge->StartTrace(traceId);
}

void FirebasePerformanceAndroidNative::StopTrace(const std::string& traceId) {
    _bridge->StopTrace(traceId);
}

Firebase::Firebase(bool enabledOnPlatform, platform::device::IAnalyticsService* analytics,
                   platform::engine::Dispatcher* mainThread)
    : _enabledOnPlatform(enabledOnPlatform),
      _analytics(analytics),
      _self(std::make_shared<Firebase*>(this)) {
    // On a disabled platform the wrapper counts as finished at once, so that nobody waits for it.
    // No hook is installed, no trace bridge is made and the analytics service is not touched.
    if (!_enabledOnPlatform) {
        _finishedInitializing = true;
        Initialized.Raise();
        return;
    }

    // The trace bridge on its own: a missing bridge must not cost analytics and crash reports.
    try {
        _performance = std::make_unique<FirebasePerformanceAndroidNative>();
    } catch (...) {
        internal::ReportCurrentException("Firebase error while init: ");
    }
    _userIdAlreadySetInSession = false;

    // The hook and the dependency answer can both arrive after this object is gone. They share
    // this weak pointer to a cell that the destructor sets to null, and do nothing once it is
    // cleared or released.
    std::weak_ptr<Firebase*> weak = _self;
    Log::CrashlyticsTraceImpl = [weak](const std::string& message, const std::string& description) {
        if (auto self = weak.lock(); self && *self) {
            (*self)->LogCrashlyticsException(message, description);
        }
    };

    try {
        if (!_analytics) {
            throw std::runtime_error("no analytics service on this device");
        }
        // A dispatcher passed in takes precedence over the current loop's. The answer keeps it as
        // a plain pointer, so it must still exist when the SDK replies.
        platform::engine::Dispatcher* dispatcher = mainThread;
        if (!dispatcher && platform::engine::Loop::Current()) {
            dispatcher = &platform::engine::Loop::Current()->GetDispatcher();
        }
        if (!dispatcher) {
            throw std::runtime_error("no main-thread dispatcher for the dependency answer");
        }
        // The SDK may answer on a thread of its own: the answer waits for the main thread.
        _analytics->CheckAndFixDependencies([weak, dispatcher](DependencyStatus status) {
            // The wrapper is locked inside the posted task, not on the answering thread, so the
            // check and the call happen together on the main thread.
            dispatcher->Post([weak, status] {
                if (auto self = weak.lock(); self && *self) {
                    (*self)->OnDependencies(status);
                }
            });
        });
    } catch (...) {
        internal::ReportCurrentException("Firebase error while init: ");
    }
}

Firebase::~Firebase() {
    *_self = nullptr;
}

void Firebase::OnDependencies(DependencyStatus status) {
    // Needs no null check: this method is reached only through the answer to
    // CheckAndFixDependencies, which was called on this same service.
    _analytics->SetLogLevel(platform::device::AnalyticsLogLevel::Error);
    if (status != DependencyStatus::Available) {
        Log::Warning("Firebase dependencies not available: " +
                     std::string(platform::device::DependencyStatusName(status)));
        // Leaves _finishedInitializing unset and does not raise Initialized, so crash reports stay
        // off for this wrapper.
        return;
    }
    Log::Print("Firebase dependencies loaded!");
    // Set before Initialized is raised, so that a listener can already use the wrapper from its
    // handler.
    _finishedInitializing = true;
    Initialized.Raise();
}

void Firebase::LogCrashlyticsException(const std::string& message, const std::string&) {
    // The flag below is not enough on its own: a disabled platform also has _finishedInitializing
    // set, but may have no analytics service.
    if (!_enabledOnPlatform) {
        return;
    }
    // Only the message becomes the exception's text; the second parameter is unnamed and has no
    // effect.
    const CrashlyticsCustomException exception(message);
    if (_finishedInitializing) {
        _analytics->RecordException(exception.what());
    }
}

void Firebase::LogToCrashService(const std::string& line) {
    if (Ready()) {
        _analytics->Log(line);
    }
}

void Firebase::SetUserId(const std::string& userId) {
    if (!Ready() || _userIdAlreadySetInSession) {
        return;
    }
    // Set before the calls, so a failure is reported once and not repeated on each later
    // SetUserId. A later, different id is ignored as well; only a new wrapper starts over.
    _userIdAlreadySetInSession = true;
    try {
        _analytics->SetUserId(userId);
        _analytics->SetCrashUserId(userId);
    } catch (...) {
        internal::ReportCurrentException("Firebase error while setUserId: ");
    }
}

void Firebase::StartTrace(const std::string& traceId) {
    // _performance is null when making the bridge failed; traces are then skipped while the rest
    // goes on working. Initialisation is not awaited, so start-up itself can be traced.
    if (_enabledOnPlatform && _performance) {
        _performance->StartTrace(traceId);
    }
}

void Firebase::StopTrace(const std::string& traceId) {
    if (_enabledOnPlatform && _performance) {
        _performance->StopTrace(traceId);
    }
}

void Firebase::Track(const std::string& eventName, const Parameters& parameters) {
    if (!Ready()) {
        return;
    }
    _analytics->LogEvent(eventName, ConvertParameters(parameters));
}

// Copies each name and value into the service's parameter type, in the iteration order of the
// input; no parameters give an empty list.
std::vector<platform::device::AnalyticsParameter> Firebase::ConvertParameters(
    const Parameters& parameters) {
    std::vector<platform::device::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        converted.push_back({name, value});
    }
    return converted;
}

}  // namespace services::frameworks
