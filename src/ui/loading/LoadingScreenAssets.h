#pragma once
// LoadingScreenAssets: the images of the loading screen for one group of languages, a settings
// asset of the loading scene (namespace ui).
//
//   LoadingScreenAssets german;
//   german.languages = 1 << int(DeviceLanguage::de_DE);    // -1 (default): every language
//   german.logo = {{DeviceLanguage::de_DE, logoDe}, {DeviceLanguage::en_GB, logoEn}};
//   german.TargetLanguages();                               // {de_DE}
//   LoadingScreenAssets::GetImage(german.logo, DeviceLanguage::da_DK);   // logoEn
//
// languages is a mask: bit n set means the language of value n is served; -1 serves all, 0
// none. Each list holds at most one entry per language, and a list without an entry for a
// language has one for en_GB, which GetImage falls back to.
//
// Rules: a plain value; main thread (GetImage logs).

#include <cstdint>
#include <vector>

#include "platform/ui/Sprite.h"
#include "ui/loading/DeviceLanguage.h"
#include "ui/loading/LocalizedSprite.h"

namespace ui {

struct LoadingScreenAssets {
    std::int32_t languages = -1;
    std::vector<LocalizedSprite> backgroundImage;
    std::vector<LocalizedSprite> splashImage;
    std::vector<LocalizedSprite> logo;
    std::vector<LocalizedSprite> progressBarBackground;
    std::vector<LocalizedSprite> progressBarFiller;
    std::vector<LocalizedSprite> progressBarMask;

    // Every language for -1, none for 0, otherwise those whose bit is set; in value order.
    std::vector<DeviceLanguage> TargetLanguages() const;
    bool Serves(DeviceLanguage language) const;

    // nullptr for an empty list; the list's entry for the language; else its en_GB entry (an
    // error line and nullptr when the list has neither).
    static platform::ui::SpriteRef GetImage(const std::vector<LocalizedSprite>& list,
                                            DeviceLanguage language);
};

}  // namespace ui
