#pragma once
// DeviceLanguage: the languages the loading screen can be skinned for, with the values its
// settings assets use as bit numbers (namespace ui).
//
//   ParseDeviceLanguage("da_DK");         // DeviceLanguage::da_DK
//   ParseDeviceLanguage("ja_JP");         // nullopt
//   DeviceLanguageName(DeviceLanguage::pt_BR);   // "pt_BR"
//
// Rules: plain values; any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace ui {

enum class DeviceLanguage : std::int32_t {
    en_GB = 0,
    de_DE = 1,
    pl_PL = 2,
    tr_TR = 3,
    es_ES = 4,
    ru_RU = 5,
    fr_FR = 6,
    it_IT = 7,
    nl_NL = 8,
    cs_CZ = 9,
    ro_RO = 10,
    hu_HU = 11,
    da_DK = 12,
    sv_SE = 13,
    pt_PT = 14,
    pt_BR = 15,
    en_US = 16,
};

inline constexpr int kDeviceLanguageCount = 17;

// Every language, in value order.
const std::array<DeviceLanguage, kDeviceLanguageCount>& AllDeviceLanguages();
// The language's name as written ("en_GB").
std::string_view DeviceLanguageName(DeviceLanguage language);
// The language named exactly so (letter case included); nullopt for any other text.
std::optional<DeviceLanguage> ParseDeviceLanguage(std::string_view name);

}  // namespace ui

template <>
struct platform::engine::EnumTraits<ui::DeviceLanguage> {
    using enum ::ui::DeviceLanguage;
    static constexpr std::array<EnumEntry<::ui::DeviceLanguage>, 17> entries{{
        {en_GB, "en_GB"},
        {de_DE, "de_DE"},
        {pl_PL, "pl_PL"},
        {tr_TR, "tr_TR"},
        {es_ES, "es_ES"},
        {ru_RU, "ru_RU"},
        {fr_FR, "fr_FR"},
        {it_IT, "it_IT"},
        {nl_NL, "nl_NL"},
        {cs_CZ, "cs_CZ"},
        {ro_RO, "ro_RO"},
        {hu_HU, "hu_HU"},
        {da_DK, "da_DK"},
        {sv_SE, "sv_SE"},
        {pt_PT, "pt_PT"},
        {pt_BR, "pt_BR"},
        {en_US, "en_US"},
    }};
};
