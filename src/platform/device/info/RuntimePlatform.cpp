#include "platform/device/info/RuntimePlatform.h"

namespace platform::device {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    return engine::EnumName(platform).value_or("Unknown");
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    return engine::ParseEnum<RuntimePlatform>(name);
}

bool IsEditor(RuntimePlatform platform) {
    return platform == RuntimePlatform::LinuxEditor || platform == RuntimePlatform::WindowsEditor ||
           platform == RuntimePlatform::OSXEditor;
}

}  // namespace platform::device
