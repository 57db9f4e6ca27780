#pragma once
// The magic bonus wheel's compiled-in content (namespace features::bonuses::MagicBonusWheel):
// the popup "magicbonuswheel/scenes/MagicBonusWheel" (the wheel of 20 fields with its spinner,
// highlighter, pointer and tracks, the prize, the doubling panel and the close button, wired
// as MagicBonusWheelScene describes, the spin started when the scene is initialised) and the
// two teasers "magicbonuswheel/teaser/Bar Teaser" and "magicbonuswheel/teaser/Feature
// Teaser", each a wheel button on the object "MagicWheelTeaser" with its countdown, its
// waiting popup and its video popup.

#include <string>
#include <vector>

namespace features::bonuses::MagicBonusWheel {

void RegisterMagicBonusWheelContent(std::vector<std::string> skinLabels);

}  // namespace features::bonuses::MagicBonusWheel
