#pragma once
// The compiled-in content of the spin cup (namespace features::competitions::SpinCup), in both
// theme folders ("spincup" and "spincupextreme", the extreme one darker): the teasers
// "<folder>/teaser/..." (feature, bar, tab, big and the game teaser "SpinCup Game Teaser" with
// its views, ranking list and booster tile) and the overlay "<folder>/Scenes/Help".
//
//   SpinCup::RegisterSpinCupContent({"default"});   // before the skin index is built
//
// The game teaser takes the left PanelWidth of the screen and leaves the rest to the game page.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::competitions::SpinCup {

inline constexpr double PanelWidth = 480;

void RegisterSpinCupContent(std::vector<std::string> skinLabels);

}  // namespace features::competitions::SpinCup
