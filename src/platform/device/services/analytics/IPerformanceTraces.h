#pragma once
// Named performance traces: a trace runs from StartTrace to StopTrace and may carry
// attributes.
//
//   traces.StartTrace("app_startup");
//   traces.PutAttribute("app_startup", "store", "playstore");
//   traces.StopTrace("app_startup");
//
// Rules: main thread only. Starting a trace that runs, or stopping or tagging one that does
// not, is ignored with a warning.

#include <string>

namespace platform::device {

class IPerformanceTraces {
public:
    virtual ~IPerformanceTraces() = default;
    virtual void StartTrace(const std::string& name) = 0;
    virtual void StopTrace(const std::string& name) = 0;
    virtual void PutAttribute(const std::string& trace, const std::string& key,
                              const std::string& value) = 0;
};

}  // namespace platform::device
