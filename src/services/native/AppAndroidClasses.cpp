#include "services/native/AppAndroidClasses.h"

#include <memory>
#include <utility>

#include "foundation/Encryption.h"
#include "platform/device/services/analytics/IPerformanceTraces.h"
#include "services/native/AndroidJavaObject.h"

namespace services::native {

namespace {

[[noreturn]] void NoSuchMethod(std::string_view className, std::string_view method) {
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(className) + "." +
                               std::string(method));
}

constexpr std::string_view kTargetStore = "com.gelv.common.TargetStore";
constexpr std::string_view kNativeLibrary = "net.gelv.nativelibrary.Bridge";
constexpr std::string_view kPerformance = "com.gelv.unity.FirebasePerformance.FPBridge";

class TargetStoreClass final : public AndroidClass {
public:
    explicit TargetStoreClass(std::string store) : _store(std::move(store)) {}

    std::optional<std::string> Invoke(std::string_view method,
                                      const AndroidArguments& arguments) override {
        if (method != "get") {
            NoSuchMethod(kTargetStore, method);
        }
        AndroidClasses::RequireActivity(arguments, 0, method);
        return _store;
    }

private:
    std::string _store;
};

class NativeLibraryClass final : public AndroidClass {
public:
    NativeLibraryClass(std::string dataPath, std::string deviceUniqueId)
        : _dataPath(std::move(dataPath)), _deviceUniqueId(std::move(deviceUniqueId)) {}

    std::optional<std::string> Invoke(std::string_view method,
                                      const AndroidArguments& arguments) override {
        if (method == "getInternalDataPath") {
            return _dataPath;
        }
        if (method == "getDeviceId") {
            const std::string& bundleId = AndroidClasses::TextArgument(arguments, 0, method);
            if (bundleId.empty()) {
                throw AndroidJavaException(
                    "java.lang.IllegalArgumentException: getDeviceId needs a bundle id");
            }
            return foundation::Encryption::GetSHA1Hash(_deviceUniqueId + "/" + bundleId);
        }
        NoSuchMethod(kNativeLibrary, method);
    }

private:
    std::string _dataPath;
    std::string _deviceUniqueId;
};

class PerformanceClass final : public AndroidClass {
public:
    explicit PerformanceClass(platform::device::IPerformanceTraces& traces) : _traces(traces) {}

    std::optional<std::string> Invoke(std::string_view method,
                                      const AndroidArguments& arguments) override {
        if (method == "startTrace") {
            _traces.StartTrace(AndroidClasses::TextArgument(arguments, 0, method));
        } else if (method == "stopTrace") {
            _traces.StopTrace(AndroidClasses::TextArgument(arguments, 0, method));
        } else {
            NoSuchMethod(kPerformance, method);
        }
        return std::nullopt;
    }

private:
    platform::device::IPerformanceTraces& _traces;
};

}  // namespace

void InstallAppAndroidClasses(AppAndroidSide side) {
    AndroidClasses::Register(std::string(kTargetStore),
                             [store = side.targetStore](const AndroidArguments&) {
                                 return std::make_unique<TargetStoreClass>(store);
                             });
    AndroidClasses::Register(
        std::string(kNativeLibrary),
        [path = side.internalDataPath, id = side.deviceUniqueId](const AndroidArguments& args) {
            AndroidClasses::RequireActivity(args, 0, "the constructor");
            return std::make_unique<NativeLibraryClass>(path, id);
        });
    AndroidClasses::Register(
        std::string(kPerformance),
        [traces = side.traces](const AndroidArguments& args) -> std::unique_ptr<AndroidClass> {
            AndroidClasses::RequireActivity(args, 0, "the constructor");
            if (!traces) {
                throw AndroidJavaException(std::string(kPerformance) +
                                           ": no performance trace service on this device");
            }
            return std::make_unique<PerformanceClass>(*traces);
        });
}

std::string TargetStoreName(core::Configuration::VendorStore store) {
    using core::Configuration::VendorStore;
    switch (store) {
        case VendorStore::Google:
            return "playstore";
        case VendorStore::Amazon:
            return "amazon";
        case VendorStore::Apple:
            return "apple";
        case VendorStore::Huawei:
            return "huawei";
        case VendorStore::Windows:
            return "windows";
    }
    return "unknown";
}

}  // namespace services::native
