#pragma once
// LocalizedImage: an image that shows, from a list of sprites named with a language suffix,
// the one for the player's language (namespace ui). It chooses once, when it wakes; later
// language changes do not change it.
//
//   auto& banner = object.AddComponent<LocalizedImage>();
//   banner.SetSprites({bannerEn, bannerDe});   // sprites named "banner_en", "banner_de"
//
// The language is the asset layer's locale (AssetManager::Locale): "pt-br" for the culture
// "pt-BR", else its two-letter language. The first sprite whose name ends with "_" and the
// language is shown, else the first ending with "_en", else none; with isNativeSize the rect
// takes the sprite's size. A missing entry in the list is a content error: "Some sprites are
// missing!" on "l10n", and the component disables itself.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/ui/Image.h"

namespace ui {

class LocalizedImage : public platform::ui::Image {
public:
    // --- Set in the scene
    bool isNativeSize = true;

    const std::vector<platform::ui::SpriteRef>& Sprites() const { return _sprites; }
    void SetSprites(std::vector<platform::ui::SpriteRef> sprites) { _sprites = std::move(sprites); }

    // Chooses the sprite for the current language and shows it.
    void Localize();
    // "pt-br" for Brazilian Portuguese, else the two-letter language of the asset locale.
    static std::string LanguageCode();

protected:
    void Awake() override;

private:
    std::vector<platform::ui::SpriteRef> _sprites;
};

}  // namespace ui
