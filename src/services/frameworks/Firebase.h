#pragma once
// Firebase: the wrapper of the analytics service with its crash service and performance
// traces. It sends the tracking manager's analytics events, records errors of the log as
// non-fatal crash reports, writes crash-service log lines, sets the user id and runs named
// performance traces through the app's Android bridge.
//
//   Firebase firebase(enabledOnPlatform, &analytics, &loop.GetDispatcher());
//   firebase.Initialized.Subscribe([] { ... });       // once the dependency check says so
//   firebase.Track("level_up", {{"character", std::string("Ann")}});
//   firebase.StartTrace("app_startup");
//
// Enabled or not. Made disabled (any store but Google Play), it counts as initialised at once
// and does nothing at all. Made enabled, it installs LogCrashlyticsException as the log's
// error hook (Log::CrashlyticsTraceImpl) and starts the SDK's dependency check; the answer is
// handed to the main thread, sets the SDK's log level to errors only and, when it is
// Available, writes "Firebase dependencies loaded!", sets FinishedInitializing and raises
// Initialized. Any other answer leaves the wrapper not initialised for good: analytics, crash
// reports and the user id then do nothing, while traces still run (they test only the
// platform switch).
//
// Failures. Starting the check, making the trace bridge and setting the user id catch every
// exception: a breadcrumb with its text and the error "Firebase error while init: " or
// "Firebase error while setUserId: " with the message. Traces catch nothing: an error of the
// Android bridge reaches the caller.
//
// Rules: main thread only. The analytics service and the dispatcher must outlive the
// wrapper. The log hook holds the wrapper weakly: after the wrapper is gone it does nothing.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/services/analytics/IAnalyticsService.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Dispatcher;
}

namespace services::native::GelvNative::FirebasePerformance::Android {
class NativeBridge;
}

namespace services::frameworks {

// A non-fatal crash report that carries only its message: its stack trace is empty.
class CrashlyticsCustomException : public std::runtime_error {
public:
    explicit CrashlyticsCustomException(const std::string& message) : std::runtime_error(message) {}
    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

// Holder of the performance-trace bridge; passes trace names on to it.
class FirebasePerformanceAndroidNative {
public:
    FirebasePerformanceAndroidNative();
    ~FirebasePerformanceAndroidNative();
    void StartTrace(const std::string& traceId);
    void StopTrace(const std::string& traceId);

private:
    std::unique_ptr<native::GelvNative::FirebasePerformance::Android::NativeBridge> _bridge;
};

class Firebase {
public:
    // Analytics parameters in the order they were added.
    using Parameters = std::vector<std::pair<std::string, platform::device::AnalyticsValue>>;

    Firebase(bool enabledOnPlatform, platform::device::IAnalyticsService* analytics,
             platform::engine::Dispatcher* mainThread);
    ~Firebase();
    Firebase(const Firebase&) = delete;
    Firebase& operator=(const Firebase&) = delete;

    // Raised once, on the main thread, when initialisation ends.
    platform::engine::Event<> Initialized;

    bool FinishedInitializing() const { return _finishedInitializing; }
    // The platform switch it was made with.
    bool Enabled() const { return _enabledOnPlatform; }

    // --- Crash service
    // Enabled and initialised: records a non-fatal report whose text is `message`;
    // `description` is not sent.
    void LogCrashlyticsException(const std::string& message, const std::string& description);
    // Enabled and initialised: one line of the crash service's log.
    void LogToCrashService(const std::string& line);

    // --- User, once per wrapper: only when enabled and initialised, and only the first call.
    void SetUserId(const std::string& userId);

    // --- Performance traces (enabled only; bridge errors reach the caller)
    void StartTrace(const std::string& traceId);
    void StopTrace(const std::string& traceId);

    // --- Analytics: enabled and initialised, the event with its parameters (none when empty).
    void Track(const std::string& eventName, const Parameters& parameters);
    static std::vector<platform::device::AnalyticsParameter> ConvertParameters(
        const Parameters& parameters);

private:
    void OnDependencies(platform::device::DependencyStatus status);
    bool Ready() const { return _enabledOnPlatform && _finishedInitializing; }

    bool _enabledOnPlatform;
    bool _finishedInitializing = false;
    bool _userIdAlreadySetInSession = false;
    platform::device::IAnalyticsService* _analytics;
    std::unique_ptr<FirebasePerformanceAndroidNative> _performance;
    // What the log hook and the dependency answer reach; cleared when the wrapper goes.
    std::shared_ptr<Firebase*> _self;
};

}  // namespace services::frameworks
