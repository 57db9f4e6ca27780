#pragma once
// NativeBridge (performance traces): the app's Android class
// "com.gelv.unity.FirebasePerformance.FPBridge", made with the current activity. It holds a
// named performance trace between "startTrace" and "stopTrace".
//
//   GelvNative::FirebasePerformance::Android::NativeBridge bridge;
//   bridge.StartTrace("app_startup");
//   bridge.StopTrace("app_startup");
//
// The bridge lives with the analytics wrapper. Rules: main thread only. Nothing is caught: an
// error of the Android side (AndroidJavaException) reaches the caller.

#include <string_view>

#include "services/native/AndroidJavaObject.h"

namespace services::native::GelvNative::FirebasePerformance::Android {

class NativeBridge {
public:
    NativeBridge();

    void StartTrace(std::string_view traceId);
    void StopTrace(std::string_view traceId);

private:
    static constexpr std::string_view _className = "com.gelv.unity.FirebasePerformance.FPBridge";

    AndroidJavaObject _object;
};

}  // namespace services::native::GelvNative::FirebasePerformance::Android
