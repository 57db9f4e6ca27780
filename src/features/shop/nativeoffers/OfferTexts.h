#pragma once
// The two ways the offer templates fill a text: a number under "amount", or a text under a
// slug with its "amount" (namespace features::shop::NativeOffers). A null text is left alone.

#include <string>

namespace ui {
class LocalizedText;
}

namespace features::shop::NativeOffers {

void SetAmount(ui::LocalizedText* text, const std::string& amount);
void SetSlugAmount(ui::LocalizedText* text, const std::string& slug, const std::string& amount);

}  // namespace features::shop::NativeOffers
