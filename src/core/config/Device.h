#pragma once
// Device: what the app asks about the device it runs on.
//
// The platform (and whether this is a device at all or a development run), the device's
// language and region as long locales, the screen's aspect ratio and notch, and the native
// device identifier that the "init" call sends. The component sits under the root object of
// the scene "App" (App::Device); it computes its instance values when it wakes, at every
// start and after every reload. The static answers ask the platform every time.
//
//   if (Device::RunningOnAndroid()) ...
//   Device::LocaleLong();                 // "pt_BR" for a device set to Brazilian Portuguese
//   device.NativeId();                    // "Android_<device id>_<bundle id>_live" on LIVE
//
// The answers come from the platform: the device information (player, device id, application
// identifier, product name, version) that the program installs with SetDeviceInfo, the
// device's exact locale (platform::device::DeviceLocale) and the screen (platform::ui::Screen).
// What other parts of the client own (the active skin, the base camera) comes through
// DeviceServices.
//
// Rules: main thread only. On the Windows store player the component keeps the window within
// its minimum size and the aspect-ratio band 1.5 .. 7/3, checked when it wakes and then every
// 0.5 s by a repeating delayed action that the component hosts itself.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/info/DeviceInfo.h"
#include "platform/engine/Component.h"

namespace core::app {

// What Device reads from other parts of the client; an empty function reads as noted.
struct DeviceServices {
    // SkinManager::ActiveSkin, lower case; empty text.
    std::function<std::string()> activeSkin;
    // Aspect ratio of the root object's base camera; the screen's aspect ratio.
    std::function<double()> baseCameraAspect;
};

// Thrown by Device::CurrentPlatform on a player the app does not support.
class PlatformNotSupportedError : public std::out_of_range {
public:
    explicit PlatformNotSupportedError(std::string playerName)
        : std::out_of_range("Platform not supported."), _paramName(std::move(playerName)) {}
    // The player's platform name.
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class Device : public platform::engine::Component {
public:
    // Values are flags.
    enum class Platform { Editor = 1, IOS = 2, Android = 4, Windows = 8 };

    static constexpr double kMinUWPAspect = 1.5;
    static constexpr double kMaxUWPAspect = 2.3333333;
    static constexpr int kNotchWidth = 35;
    static constexpr double kClampInterval = 0.5;

    // --- Per-build fields
    bool forceNotchInEditor = false;
    int minUWPWidth = 1024;
    int minUWPHeight = 576;

    // --- Static answers
    // Throws PlatformNotSupportedError on any other player.
    static Platform CurrentPlatform();
    static bool RunningOnDevice();
    static bool RunningOnAndroid() { return CurrentPlatform() == Platform::Android; }
    static bool RunningOnIphone() { return CurrentPlatform() == Platform::IOS; }
    static bool RunningOnWindows() { return CurrentPlatform() == Platform::Windows; }
    static double AspectRatio();
    // Base camera aspect above 1.5; exactly 1.5 is a tablet.
    static bool IsPhoneAspectRatio();
    static bool IsTabletAspectRatio() { return !IsPhoneAspectRatio(); }
    static std::string LocaleLong();
    static std::string RegionLong();
    static bool IsVantaroUs();
    static bool IsVantaroPl();

    // The player and the application facts the build configuration detects from.
    static platform::device::RuntimePlatform Runtime();
    static std::string ApplicationIdentifier();
    static std::string ProductName();
    static std::string ApplicationVersion();

    // --- Instance values
    const std::string& Locale() const { return _locale; }
    void SetLocale(std::string locale) { _locale = std::move(locale); }
    // Empty in a development run.
    const std::string& NativeId() const { return _nativeId; }
    void SetNativeId(std::string nativeId) { _nativeId = std::move(nativeId); }
    bool HasNotch() const;
    int NotchWidth() const { return HasNotch() ? kNotchWidth : 0; }
    // The device component that woke last and still lives (the root object's); nullptr
    // before start-up.
    static Device* Current();

    // One run of the window clamp (public for the root object's timers and tests).
    void ClampWindow();

    // --- Platform and services
    // The device information in force. Until one is installed (and after nullptr) the
    // development defaults of the platform layer answer, with an empty device id.
    static void SetDeviceInfo(std::shared_ptr<const platform::device::DeviceInfo> info);
    static const platform::device::DeviceInfo& GetDeviceInfo();
    static void SetServices(DeviceServices services);
    static const DeviceServices& Services();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _locale;
    std::string _nativeId;
    int _previousWidth = 0;
    int _previousHeight = 0;
};

}  // namespace core::app
