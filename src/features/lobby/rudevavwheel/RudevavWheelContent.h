#pragma once
// The compiled-in content of the rudevav wheel (namespace features::lobby::RudevavWheel): the
// three wheel overlays "rudevavwheel/joker/scenes/JokerRudevavWheel",
// "rudevavwheel/jumbo/scenes/JumboRudevavWheel" and "rudevavwheel/normal/scenes/RudevavWheel"
// (one layout, each in its own colours and title) and the toast template
// "notifications/prefabs/rudevav notification".
//
//   RudevavWheel::RegisterRudevavWheelContent({"default"});   // before the skin index is built
//
// A wheel overlay: a dimmed backdrop, the title, the amount frame with the rudevav's total
// (RudevavAmountFrame, RudevavAmountTeaser), the wheel (RudevavWheel with "Spinner" holding
// twelve fields "Field 0".."Field 11", "Electro Ring 1", "Electro Ring 2" and its jukebox of
// "Spin", "Ping" and "Win Bell"), the scene's jukebox ("Intro", "Kling", "Rudevav Fill",
// "Big Win", "Chips Fall"), the win popup (WinPopup: WinAmount and CollectButton) and a
// CloseButton that is always there. The wheel's onSpinComplete is bound to ShowReward, the
// collect button to CollectWin.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::lobby::RudevavWheel {

class RudevavWheelScene;

// The wheel overlay's objects under parent, set into the scene controller and bound to it.
void BuildRudevavWheelLayout(platform::engine::Object& parent, RudevavWheelScene& scene);
// The toast's objects on root, with the view at the root.
void BuildRudevavNotification(platform::engine::Object& root);

void RegisterRudevavWheelContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::RudevavWheel
