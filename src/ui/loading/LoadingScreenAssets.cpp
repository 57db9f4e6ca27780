/*
 * Tests languages against a bit mask and picks a sprite from a list by language. TargetLanguages
 * filters the known languages through Serves, while GetImage is static and looks only at the list
 * it is given, not at the mask.
 */
#include "ui/loading/LoadingScreenAssets.h"

#include <string>

#include "foundation/Log.h"

namespace ui {

bool LoadingScreenAssets::Serves(DeviceLanguage language) const {
    // Needed apart from the bit test, which refuses values of 32 and up even with all bits set.
    if (languages == -1) {
        return true;
    }
    const auto bit = static_cast<std::uint32_t>(language);
    // The bound comes first because shifting 32 bits by 32 or more is undefined. With languages 5
    // (binary 101), value 2 gives 5 >> 2 & 1 = 1, served; value 1 gives 0.
    return bit < 32 && (static_cast<std::uint32_t>(languages) >> bit & 1u) != 0;
}

std::vector<DeviceLanguage> LoadingScreenAssets::TargetLanguages() const {
    std::vector<DeviceLanguage> out;
    for (DeviceLanguage language : AllDeviceLanguages()) {
        if (Serves(language)) {
            out.push_back(language);
        }
    }
    return out;
}

platform::ui::SpriteRef LoadingScreenAssets::GetImage(const std::vector<LocalizedSprite>& list,
                                                      DeviceLanguage language) {
    if (list.empty()) {
        return nullptr;
    }
    const LocalizedSprite* fallback = nullptr;
    for (const auto& entry : list) {
        if (entry.language == language) {
            return entry.sprite;
        }
        // Only remembered, not returned, since an exact match may still follow later in the list.
        if (entry.language == DeviceLanguage::en_GB && !fallback) {
            fallback = &entry;
        }
    }
    if (!fallback) {
        foundation::Log::Error("Loading screen image list has no entry for '" +
                               std::string(DeviceLanguageName(language)) + "' nor for 'en_GB'");
        return nullptr;
    }
    return fallback->sprite;
}

}  // namespace ui
