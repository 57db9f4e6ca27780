/*
 * Forwards two text queries to a Java object made with the current activity in the constructor, so
 * the activity is looked up once per bridge.
 */
#include "services/native/NativeLibraryBridge.h"

namespace services::native::Plugins::NativeLibrary::Android {

NativeBridge::NativeBridge() : _object(_className, {AndroidClasses::CurrentActivity()}) {}

std::string NativeBridge::GetInternalDataPath() {
    return _object.CallString("getInternalDataPath");
}

std::string NativeBridge::GetDeviceId(std::string_view bundleId) {
    return _object.CallString("getDeviceId", {std::string(bundleId)});
}

}  // namespace services::native::Plugins::NativeLibrary::Android
