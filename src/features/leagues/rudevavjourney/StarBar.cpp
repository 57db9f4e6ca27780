/*
 * Lights or dims a row of star images by changing only the alpha of each colour, so the tint
 * stays; a missing image is skipped without shifting the others.
 */
#include "features/leagues/rudevavjourney/StarBar.h"

#include <algorithm>

#include "platform/ui/Image.h"

namespace features::leagues::RudevavJourney {

void StarBar::SetRating(int rating) {
    const int lit = std::clamp(rating, 0, 5);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (auto* star = stars[i].Get()) {
            auto color = star->GetColor();
            color.a = static_cast<int>(i) < lit ? 1.0 : DimmedAlpha;
            star->SetColor(color);
        }
    }
}

}  // namespace features::leagues::RudevavJourney
