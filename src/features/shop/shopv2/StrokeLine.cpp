/*
 * Fits the line to a text's colour and width; a null text leaves it unchanged.
 */
#include "features/shop/shopv2/StrokeLine.h"

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::shop::ShopV2 {

void StrokeLine::UpdateLength(const foundation::SkinableText* text) {
    if (!text) {
        return;
    }
    if (auto* stroke = GetObject().GetComponent<foundation::SkinableImage>()) {
        stroke->SetColor(text->GetColor());
    }
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetSizeDelta({text->PreferredWidth() + ExtraSpace, rect.SizeDelta().y});
}

}  // namespace features::shop::ShopV2
