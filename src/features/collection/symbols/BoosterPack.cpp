/*
 * Maps a theme text to a pack picture and a headline image, filling each only when its scene
 * reference is set.
 */
#include "features/collection/symbols/BoosterPack.h"

#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/RemoteImage.h"

namespace features::collection::Symbols {

// The match is a case-sensitive substring search: "x-mas2" gives the green pack, "X-MAS" the
// normal one.
std::string_view BoosterPack::PackAddressOf(const std::string& theme) {
    return theme.find("x-mas") != std::string::npos ? GreenPackAddress : PackAddress;
}

void BoosterPack::Display(const std::string& theme) {
    if (auto* graphic = boosterGraphic.Get()) {
        graphic->SetAddress(std::string(PackAddressOf(theme)));
    }
    if (auto* headline = packHeadline.Get()) {
        headline->LoadUrl(Feature::GetBookHeadlineUrl(theme)).Forget(LogChannelName);
    }
}

}  // namespace features::collection::Symbols
