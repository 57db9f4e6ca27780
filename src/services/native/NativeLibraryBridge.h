#pragma once
// NativeBridge (native library): the app's Android class "net.gelv.nativelibrary.Bridge",
// made with the current activity. It supplies the device id that the "init" call sends and
// the app's internal data folder, where the previous app kept its files.
//
//   Plugins::NativeLibrary::Android::NativeBridge bridge;
//   std::string id = bridge.GetDeviceId(bundleId);
//   std::string folder = bridge.GetInternalDataPath();
//
// A new bridge is made for each use. Rules: main thread only. Nothing is caught: an error of
// the Android side (AndroidJavaException) reaches the caller.

#include <string>
#include <string_view>

#include "services/native/AndroidJavaObject.h"

namespace services::native::Plugins::NativeLibrary::Android {

class NativeBridge {
public:
    NativeBridge();

    // "getInternalDataPath" ().
    std::string GetInternalDataPath();
    // "getDeviceId" (bundleId): the id the Android side makes for that bundle id.
    std::string GetDeviceId(std::string_view bundleId);

private:
    static constexpr std::string_view _className = "net.gelv.nativelibrary.Bridge";

    AndroidJavaObject _object;
};

}  // namespace services::native::Plugins::NativeLibrary::Android
