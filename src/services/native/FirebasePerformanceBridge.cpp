#include "services/native/FirebasePerformanceBridge.h"

#include <string>

namespace services::native::GelvNative::FirebasePerformance::Android {

NativeBridge::NativeBridge() : _object(_className, {AndroidClasses::CurrentActivity()}) {}

void NativeBridge::StartTrace(std::string_view traceId) {
    _object.Call("startTrace", {std::string(traceId)});
}

void NativeBridge::StopTrace(std::string_view traceId) {
    _object.Call("stopTrace", {std::string(traceId)});
}

}  // namespace services::native::GelvNative::FirebasePerformance::Android
