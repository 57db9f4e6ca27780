#pragma once
// PerformanceTracesStandIn: records each trace with its start and stop times in real seconds
// since start-up (Time::RealtimeSinceStartup) and its attributes; sends nothing.
//
//   PerformanceTracesStandIn traces;
//   traces.StartTrace("app_startup");
//   loop.RunFor(1.5);
//   traces.StopTrace("app_startup");
//   traces.Traces()[0].Duration();      // 1.5 on a manual clock
//
// Rules: main thread only. Warnings: "Trace <name> is already running", "Trace <name> is not
// running".

#include <map>
#include <optional>
#include <vector>

#include "platform/device/services/analytics/IPerformanceTraces.h"

namespace platform::device {

class PerformanceTracesStandIn final : public IPerformanceTraces {
public:
    struct Trace {
        std::string name;
        double started = 0;
        std::optional<double> stopped;
        std::map<std::string, std::string> attributes;
        double Duration() const { return stopped ? *stopped - started : 0; }
    };

    void StartTrace(const std::string& name) override;
    void StopTrace(const std::string& name) override;
    void PutAttribute(const std::string& trace, const std::string& key,
                      const std::string& value) override;

    // In start order, finished and running ones.
    const std::vector<Trace>& Traces() const { return _traces; }
    bool IsRunning(const std::string& name) const { return Running(name) != nullptr; }

private:
    const Trace* Running(const std::string& name) const;
    Trace* Running(const std::string& name);

    std::vector<Trace> _traces;
};

}  // namespace platform::device
