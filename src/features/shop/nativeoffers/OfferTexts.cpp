/*
 * Fills localized texts by handing the already formatted amount over as the replacement for
 * "amount", with the second replacement pair left blank.
 */
#include "features/shop/nativeoffers/OfferTexts.h"

#include "ui/LocalizedText.h"

namespace features::shop::NativeOffers {

void SetAmount(ui::LocalizedText* text, const std::string& amount) {
    if (text) {
        text->SetReplacements("amount", amount, "", "");
    }
}

void SetSlugAmount(ui::LocalizedText* text, const std::string& slug, const std::string& amount) {
    if (text) {
        text->SetTranslationSlug(slug);
        text->SetReplacements("amount", amount, "", "");
    }
}

}  // namespace features::shop::NativeOffers
