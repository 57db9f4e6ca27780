#include "platform/device/info/RuntimePlatform.h"

#include <array>
#include <utility>

namespace platform::device {
namespace {

constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 9> kNames{{
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::WSAPlayerX86, "WSAPlayerX86"},
    {RuntimePlatform::WSAPlayerX64, "WSAPlayerX64"},
    {RuntimePlatform::WSAPlayerARM, "WSAPlayerARM"},
}};

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    for (const auto& [value, name] : kNames) {
        if (value == platform) {
            return name;
        }
    }
    return "Unknown";
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsEditor(RuntimePlatform platform) {
    return platform == RuntimePlatform::LinuxEditor || platform == RuntimePlatform::WindowsEditor ||
           platform == RuntimePlatform::OSXEditor;
}

}  // namespace platform::device
