/*
 * Picks one sprite by the ending of its name and hands it to the base image. Awake() runs the
 * choice once through Localize(), which asks LanguageCode() for the ending and WithSuffix() for
 * the first match.
 */
#include "ui/LocalizedImage.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/device/locale/CultureInfo.h"

namespace ui {

namespace {

platform::ui::SpriteRef WithSuffix(const std::vector<platform::ui::SpriteRef>& sprites,
                                   const std::string& suffix) {
    for (const auto& sprite : sprites) {
        if (sprite->name.ends_with(suffix)) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace

void LocalizedImage::Awake() {
    Image::Awake();
    Localize();
}

std::string LocalizedImage::LanguageCode() {
    const auto culture = foundation::AssetManager::Locale();
    // Without a locale the code is "en", the same language Localize() falls back to.
    if (!culture) {
        return "en";
    }
    if (culture->Name() == "pt-BR") {
        return "pt-br";
    }
    return culture->TwoLetterIsoLanguageName();
}

void LocalizedImage::Localize() {
    // Must come before the search, because WithSuffix() reads the name of each entry without a
    // null check.
    if (std::any_of(_sprites.begin(), _sprites.end(), [](const auto& s) { return !s; })) {
        foundation::Log::Error("Some sprites are missing!", &GetObject(),
                               foundation::LogChannel::L10n);
        SetEnabled(false);
        return;
    }
    // The underscore keeps a bare ending from matching: for "en", "banner_en" fits but "garden"
    // does not.
    auto sprite = WithSuffix(_sprites, "_" + LanguageCode());
    if (!sprite) {
        sprite = WithSuffix(_sprites, "_en");
    }
    SetSprite(sprite);
    if (sprite && isNativeSize) {
        SetNativeSize();
    }
}

}  // namespace ui
