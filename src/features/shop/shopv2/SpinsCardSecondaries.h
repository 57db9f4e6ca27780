#pragma once
// SpinsCardSecondaries: the text secondaries of a free-spins card (namespace
// features::shop::ShopV2): the game's round thumbnail, its title in place of the short
// description, the bet size and the spins texts; "special-spins" packs use the special-spins
// slugs, every other pack the free-spins ones.
//
// Rules: main thread only.

#include <string>

#include "features/shop/shopv2/TextSecondaries.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class RemoteImage;
}

namespace features::shop::ShopV2 {

class SpinsCardSecondaries : public TextSecondaries {
public:
    static constexpr const char* SpecialSpinsSlug = "special-spins";

    // --- Set in the scene
    platform::engine::Ref<ui::RemoteImage> collapsedSlotIcon;
    platform::engine::Ref<ui::RemoteImage> expandedSlotIcon;
    platform::engine::Ref<ui::LocalizedText> headlineTxt;
    platform::engine::Ref<ui::LocalizedText> betSizeTxt;

    void Set(const core::network::ShopInitDataResponse::SpinsPack& pack);
    bool IsSpecialSpins() const { return _isSpecialSpins; }
    const std::string& TranslationIdentifier() const { return _translationIdentifier; }
    // The plain title on the short description's object (its LocalizedText removed).
    foundation::SkinableText* GameTitleTxt();

private:
    platform::engine::Ref<foundation::SkinableText> _titleTxt;
    bool _isSpecialSpins = false;
    std::string _translationIdentifier = "freespins";
};

}  // namespace features::shop::ShopV2
