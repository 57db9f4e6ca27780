/*
 * Adds grey and coloured icon states and a drawing order to the benefit tile.
 */
#include "features/progression/loyalty/BenefitShowcased.h"

#include "features/progression/loyalty/GreyFade.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/ui/Canvas.h"

namespace features::progression::Loyalty {

// The canvas has the last word when there is one; the stored order only answers for a tile without
// a canvas.
int BenefitShowcased::RenderOrder() const {
    return canvas ? canvas->SortingOrder() : _renderOrder;
}

void BenefitShowcased::SetRenderOrder(int order) {
    _renderOrder = order;
    if (canvas) {
        canvas->SetSortingOrder(order);
    }
}

void BenefitShowcased::Colorize() {
    if (benefitIcon) {
        FadeFromGrey(*benefitIcon, 1.0);
    }
}

// Runs after every fill, so the icon is grey again until the next Colorize.
void BenefitShowcased::OnFilled() {
    if (benefitIcon) {
        SetGrey(*benefitIcon);
    }
}

}  // namespace features::progression::Loyalty
