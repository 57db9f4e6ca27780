#pragma once
// DeviceInfo: what the program asks about the device and the installed build: the player it
// runs in, the device's unique id, the application identifier, product name and version,
// whether this is a debug build, and the screen's pixel density.
//
//   DeviceInfo::Settings settings;
//   settings.applicationIdentifier = buildSettings.bundleId;     // per-build values
//   settings.productName = buildSettings.productName;
//   settings.appVersion = buildSettings.version;
//   DeviceInfo device(files.DataPath(), settings);
//   device.Platform();          // RuntimePlatform::LinuxEditor here
//   device.DeviceUniqueId();    // "3f2b8c1e-..." the same on every start of this install
//
// Device id. A random UUID (version 4, lower-case) kept in the file "device-unique-id" in the
// data folder. It is made on the first start and read back on every later one. A file whose
// content is not such a UUID is replaced by a new id with the warning "Device id file was not
// valid, made a new device id". When the file cannot be written, the id lives for this run only
// (warning "Device id could not be stored: <reason>"), so the next start makes another one.
//
// Overrides. Every value can be set through Settings (from the command line, a settings file
// or a test); an overridden device id is used as it is and no file is read or written. Without
// overrides: platform LinuxEditor, debug flag from the build (NDEBUG), 96 dpi, and empty
// identifier, name and version (the program passes its per-build values in).
//
// Rules: main thread only. The values are fixed when the object is made.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/info/RuntimePlatform.h"

namespace platform::device {

class DeviceInfo {
public:
    struct Settings {
        std::optional<RuntimePlatform> platform;
        std::optional<std::string> deviceUniqueId;
        std::string applicationIdentifier;
        std::string productName;
        std::string appVersion;
        std::optional<bool> debugBuild;
        std::optional<double> screenDpi;
    };

    static constexpr std::string_view kDeviceIdFile = "device-unique-id";

    explicit DeviceInfo(const std::filesystem::path& dataFolder, Settings settings = {});

    RuntimePlatform Platform() const { return _platform; }
    std::string_view PlatformName() const { return RuntimePlatformName(_platform); }
    // True in a development run (an editor platform).
    bool IsEditor() const { return device::IsEditor(_platform); }
    const std::string& DeviceUniqueId() const { return _deviceUniqueId; }
    const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }
    const std::string& ProductName() const { return _productName; }
    const std::string& AppVersion() const { return _appVersion; }
    bool IsDebugBuild() const { return _debugBuild; }
    double ScreenDpi() const { return _screenDpi; }

    // The form the device id takes: 8-4-4-4-12 lower-case hex digits.
    static bool IsDeviceId(std::string_view text);
    static std::string NewDeviceId();

private:
    RuntimePlatform _platform;
    std::string _deviceUniqueId;
    std::string _applicationIdentifier;
    std::string _productName;
    std::string _appVersion;
    bool _debugBuild;
    double _screenDpi;
};

}  // namespace platform::device
