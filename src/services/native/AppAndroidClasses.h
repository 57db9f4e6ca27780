#pragma once
// The app's own Android classes as this program provides them, made from the device services:
//
//   "com.gelv.common.TargetStore"                  get(activity) -> the build's target store
//   "net.gelv.nativelibrary.Bridge"(activity)      getInternalDataPath() -> the data folder
//                                                  getDeviceId(bundleId) -> a per-bundle id
//   "com.gelv.unity.FirebasePerformance.FPBridge"(activity)
//                                                  startTrace(id), stopTrace(id) on the
//                                                  platform's performance traces
//
//   AppAndroidSide side;
//   side.targetStore = TargetStoreName(BuildSettings::Current().Store());   // "playstore"
//   side.internalDataPath = files.Data().Path().string();
//   side.deviceUniqueId = deviceInfo.DeviceUniqueId();
//   side.traces = &performanceTraces;
//   InstallAppAndroidClasses(side);                  // once, before the root object wakes
//
// Device id. getDeviceId answers the SHA-1 of the device's unique id, "/" and the bundle id,
// as 40 lower-case hex digits: stable for one install and bundle, different across bundles,
// and it does not reveal the device's own id. An empty bundle id is refused.
//
// Rules: main thread only. The trace service must outlive every bridge made afterwards; a
// trace bridge made while none is given fails with AndroidJavaException.

#include <string>

#include "core/config/BuildTypes.h"

namespace platform::device {
class IPerformanceTraces;
}

namespace services::native {

struct AppAndroidSide {
    std::string targetStore;
    std::string internalDataPath;
    std::string deviceUniqueId;
    platform::device::IPerformanceTraces* traces = nullptr;
};

// Registers the three classes, replacing earlier registrations of those names.
void InstallAppAndroidClasses(AppAndroidSide side);

// The target store's name for a build's store: Google "playstore", Amazon "amazon", the
// others their store name in lower case ("huawei", "apple", "windows"), which select neither.
std::string TargetStoreName(core::Configuration::VendorStore store);

}  // namespace services::native
