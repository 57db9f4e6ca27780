/*
 * Builds the list of languages at compile time and converts between a language and its name
 * through the enum's trait table.
 */
#include "ui/loading/DeviceLanguage.h"

namespace ui {

namespace {

// Casting the index works because the enum's values run from 0 to 16 without a gap.
constexpr std::array<DeviceLanguage, kDeviceLanguageCount> MakeAll() {
    std::array<DeviceLanguage, kDeviceLanguageCount> all{};
    for (int i = 0; i < kDeviceLanguageCount; ++i) {
        all[static_cast<std::size_t>(i)] = static_cast<DeviceLanguage>(i);
    }
    return all;
}

constexpr std::array<DeviceLanguage, kDeviceLanguageCount> kAll = MakeAll();

}  // namespace

const std::array<DeviceLanguage, kDeviceLanguageCount>& AllDeviceLanguages() {
    return kAll;
}

std::string_view DeviceLanguageName(DeviceLanguage language) {
    // A value for which the lookup finds no name gives an empty text.
    return platform::engine::EnumName(language).value_or("");
}

std::optional<DeviceLanguage> ParseDeviceLanguage(std::string_view name) {
    return platform::engine::ParseEnum<DeviceLanguage>(name);
}

}  // namespace ui
