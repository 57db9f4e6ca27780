/*
 * Names a category divider's object and sets the translation slug of its label from the category.
 * The two texts come from separate switches, since the slug suffixes do not follow the enum names.
 */
#include "features/shop/shopv2/ShopCategoryDivider.h"

#include <string>

#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

// Serves the object name and the log text, not the translation; values outside the enum also read
// "None".
const char* NameOf(ShopCategory category) {
    switch (category) {
        case ShopCategory::HotDeals:
            return "HotDeals";
        case ShopCategory::Chips:
            return "Chips";
        case ShopCategory::Joker:
            return "Joker";
        case ShopCategory::Spins:
            return "Spins";
        case ShopCategory::FreeSpins:
            return "FreeSpins";
        case ShopCategory::None:
            break;
    }
    return "None";
}

}  // namespace

void ShopCategoryDivider::SetLabel(ShopCategory category) {
    GetObject().SetName(std::string("--- ") + NameOf(category) + " Divider ---");
    std::string suffix;
    switch (category) {
        case ShopCategory::HotDeals:
            suffix = "hotdeals";
            break;
        case ShopCategory::Chips:
            suffix = "chips";
            break;
        // These suffixes are parts of translation keys, so Joker gives
        // "shop.side_nav_button_title_rudevav_joker"; renaming an enum value must not change them.
        case ShopCategory::Joker:
            suffix = "rudevav_joker";
            break;
        case ShopCategory::Spins:
            suffix = "free_spins";
            break;
        // None and FreeSpins both end here: the error is logged, and the label gets the bare
        // prefix as its slug.
        default:
            foundation::Log::Error(
                std::string("Invalid shop category: cannot translate category divider label [") +
                    NameOf(category) + "]",
                LogChannelName);
    }
    if (auto* text = label.Get()) {
        text->SetTranslationSlug(SlugPrefix + suffix);
    }
}

}  // namespace features::shop::ShopV2
