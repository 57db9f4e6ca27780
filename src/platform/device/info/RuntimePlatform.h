#pragma once
// RuntimePlatform: which player the program runs in, named as the platform layer spells the
// players. The desktop and development values are what this program reports on a development
// machine; the mobile and store values exist so that settings and tests can make it report
// another player.
//
//   RuntimePlatformName(RuntimePlatform::IPhonePlayer);   // "IPhonePlayer"
//   ParseRuntimePlatform("Android");                       // RuntimePlatform::Android
//   IsEditor(RuntimePlatform::LinuxEditor);                // true
//
// Rules: plain values and pure functions.

#include <optional>
#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace platform::device {

enum class RuntimePlatform {
    LinuxEditor,  // a development run on a Linux desktop (this machine)
    WindowsEditor,
    OSXEditor,
    LinuxPlayer,  // a release build on a Linux desktop
    IPhonePlayer,
    Android,
    WSAPlayerX86,  // the Windows store player, by processor
    WSAPlayerX64,
    WSAPlayerARM,
};

std::string_view RuntimePlatformName(RuntimePlatform platform);
// Exact, case-sensitive names as RuntimePlatformName writes them; nullopt for any other text.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);
// The development environment on a desktop.
bool IsEditor(RuntimePlatform platform);

}  // namespace platform::device

template <>
struct platform::engine::EnumTraits<platform::device::RuntimePlatform> {
    using enum platform::device::RuntimePlatform;
    static constexpr std::array<EnumEntry<platform::device::RuntimePlatform>, 9> entries{{
        {LinuxEditor, "LinuxEditor"},
        {WindowsEditor, "WindowsEditor"},
        {OSXEditor, "OSXEditor"},
        {LinuxPlayer, "LinuxPlayer"},
        {IPhonePlayer, "IPhonePlayer"},
        {Android, "Android"},
        {WSAPlayerX86, "WSAPlayerX86"},
        {WSAPlayerX64, "WSAPlayerX64"},
        {WSAPlayerARM, "WSAPlayerARM"},
    }};
};
