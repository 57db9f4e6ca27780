#include "platform/device/services/analytics/PerformanceTracesStandIn.h"

#include <utility>

#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"

namespace platform::device {

using engine::LogLevel;
using engine::PlatformLog;

const PerformanceTracesStandIn::Trace* PerformanceTracesStandIn::Running(
    const std::string& name) const {
    for (const auto& trace : _traces) {
        if (trace.name == name && !trace.stopped) {
            return &trace;
        }
    }
    return nullptr;
}

PerformanceTracesStandIn::Trace* PerformanceTracesStandIn::Running(const std::string& name) {
    return const_cast<Trace*>(std::as_const(*this).Running(name));
}

void PerformanceTracesStandIn::StartTrace(const std::string& name) {
    if (Running(name)) {
        PlatformLog::Write(LogLevel::Warning, "Trace " + name + " is already running");
        return;
    }
    _traces.push_back({name, engine::Time::RealtimeSinceStartup(), std::nullopt, {}});
}

void PerformanceTracesStandIn::StopTrace(const std::string& name) {
    Trace* trace = Running(name);
    if (!trace) {
        PlatformLog::Write(LogLevel::Warning, "Trace " + name + " is not running");
        return;
    }
    trace->stopped = engine::Time::RealtimeSinceStartup();
}

void PerformanceTracesStandIn::PutAttribute(const std::string& traceName, const std::string& key,
                                            const std::string& value) {
    Trace* trace = Running(traceName);
    if (!trace) {
        PlatformLog::Write(LogLevel::Warning, "Trace " + traceName + " is not running");
        return;
    }
    trace->attributes[key] = value;
}

}  // namespace platform::device
