#include "ui/loading/DeviceLanguage.h"

namespace ui {

namespace {

constexpr std::array<std::string_view, kDeviceLanguageCount> kNames = {
    "en_GB", "de_DE", "pl_PL", "tr_TR", "es_ES", "ru_RU", "fr_FR", "it_IT", "nl_NL",
    "cs_CZ", "ro_RO", "hu_HU", "da_DK", "sv_SE", "pt_PT", "pt_BR", "en_US",
};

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
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<DeviceLanguage> ParseDeviceLanguage(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return kAll[i];
        }
    }
    return std::nullopt;
}

}  // namespace ui
