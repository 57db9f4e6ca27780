#pragma once
// The compiled-in content of the rudevav info (namespace features::lobby::RudevavInfo): the
// overlay "rudevavinfo/scenes/RudevavInfo" and its winner row.
//
//   RudevavInfo::RegisterRudevavInfoContent({"default"});   // before the skin index is built
//
// The overlay: a dimmed backdrop and a window with both theme backgrounds (JokerThemeBg,
// RudevavThemeBg), the joker text, the game icon, the loader, the last winner's row
// (LastWinnerRow), the no-winner label, the winner list (WinnerList with its WinnerContent),
// ShowMoreButton (bound to OnTapExpandButton) and a CloseButton. A row: the avatar and the
// name, amount and date labels.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::lobby::RudevavInfo {

class RudevavInfoScene;

// The overlay's objects under parent, set into the scene controller and bound to it.
void BuildRudevavInfoLayout(platform::engine::Object& parent, RudevavInfoScene& scene);
// One winner row on root (WinnerRowComponent at the root).
void BuildWinnerRow(platform::engine::Object& root);

void RegisterRudevavInfoContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::RudevavInfo
