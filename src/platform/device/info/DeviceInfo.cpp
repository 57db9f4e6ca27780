#include "platform/device/info/DeviceInfo.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/engine/PlatformLog.h"
#include "platform/storage/Files.h"

namespace platform::device {
namespace {

using engine::LogLevel;
using engine::PlatformLog;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr double kDesktopDpi = 96.0;

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string LoadOrMakeDeviceId(const std::filesystem::path& dataFolder) {
    // Like every file of the data folder, the owner's alone.
    const storage::Folder folder(dataFolder, storage::Folder::Access::OwnerOnly);
    const std::string name(DeviceInfo::kDeviceIdFile);
    try {
        if (folder.Exists(name)) {
            std::string stored = Trimmed(folder.ReadText(name));
            if (DeviceInfo::IsDeviceId(stored)) {
                return stored;
            }
            PlatformLog::Write(LogLevel::Warning,
                               "Device id file was not valid, made a new device id");
        }
    } catch (const storage::FileError& e) {
        PlatformLog::Write(LogLevel::Warning,
                           std::string("Device id could not be read: ") + e.what());
    }
    std::string id = DeviceInfo::NewDeviceId();
    try {
        folder.WriteText(name, id + "\n");
    } catch (const storage::FileError& e) {
        PlatformLog::Write(LogLevel::Warning,
                           std::string("Device id could not be stored: ") + e.what());
    }
    return id;
}

}  // namespace

DeviceInfo::DeviceInfo(const std::filesystem::path& dataFolder, Settings settings)
    : _platform(settings.platform.value_or(RuntimePlatform::LinuxEditor)),
      _applicationIdentifier(std::move(settings.applicationIdentifier)),
      _productName(std::move(settings.productName)),
      _appVersion(std::move(settings.appVersion)),
      _debugBuild(settings.debugBuild.value_or(kDebugBuild)),
      _screenDpi(settings.screenDpi && std::isfinite(*settings.screenDpi) && *settings.screenDpi > 0
                     ? *settings.screenDpi
                     : kDesktopDpi) {
    _deviceUniqueId = settings.deviceUniqueId ? std::move(*settings.deviceUniqueId)
                                              : LoadOrMakeDeviceId(dataFolder);
}

bool DeviceInfo::IsDeviceId(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceInfo::NewDeviceId() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t k = 0; k < 4; ++k) {
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

}  // namespace platform::device
