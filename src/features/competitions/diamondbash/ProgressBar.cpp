/*
 * Maps a gem count to one of five bar images and sets its address.
 */
#include "features/competitions/diamondbash/ProgressBar.h"

#include "foundation/assets/SkinableImage.h"

namespace features::competitions::DiamondBash {

int ProgressBar::CalculateGemsProgression(std::int32_t coins) {
    // Tested from the highest threshold down, so the first hit wins: 45 coins fail the first test,
    // pass the second and give 75.
    if (coins > 99) {
        return 100;
    }
    if (coins > 29) {
        return 75;
    }
    if (coins > 9) {
        return 50;
    }
    return coins > 2 ? 25 : 0;
}

void ProgressBar::UpdateProgress(std::int32_t coins) {
    if (auto* image = barImage.Get()) {
        image->SetAddress(progressPrefixAddress + "/bar" +
                          std::to_string(CalculateGemsProgression(coins)));
    }
}

}  // namespace features::competitions::DiamondBash
