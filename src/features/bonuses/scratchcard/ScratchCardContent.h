#pragma once
// The scratch card's compiled-in card scenes (namespace features::bonuses::ThreeLuckySymbols),
// one builder under the four card addresses: nine tiles "Tile 0".."Tile 8" (a tap on one
// reveals it), the bonus header with four partial-win rows and their check marks, the tutorial
// of a new card (its "TutorialCloseButton" ends it) and the win screen whose
// "ContinueButton" closes the overlay; and the deluxe shop of the teaser action
// "openmatch3deluxe" with its two option buttons and the confirmation popup.

#include <string>
#include <vector>

namespace features::bonuses::ThreeLuckySymbols {

void RegisterScratchCardContent(std::vector<std::string> skinLabels);

}  // namespace features::bonuses::ThreeLuckySymbols
