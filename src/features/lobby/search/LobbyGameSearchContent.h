#pragma once
// The game search's compiled-in content (namespace features::lobby): the overlay
// "lobbygamesearch/LobbyGameSearch" and the search variant of the rudevav overlay
// "rudevav/prefabs/RudevavOverlay_Search".
//
//   features::lobby::RegisterLobbyGameSearchContent({"default"});   // before the skin index
//
// The scene: a backdrop; on the left the typed query (Output) with its hint (TapToSearch) and
// the keyboard, the letter pads (CharPads: Key_Q ... Key_M) or the number pads (NumPads:
// Key_1 ... Key_0), each with Key_Switch, Key_Space, Key_Backspace and Key_Recommended; on the
// right the result list (Results: Viewport, Content) with NoResults below it; a CloseButton.
// Names are what a scripted player taps. The tiles are made from the scene's own template
// (three columns, width over height 1.8 as the
// catalogue's artwork).
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::lobby {

// The registry addresses (content addresses are lower-case).
inline constexpr std::string_view LobbyGameSearchAddress = "lobbygamesearch/lobbygamesearch";

void RegisterLobbyGameSearchContent(std::vector<std::string> skinLabels);

// The search tile (public for the tests).
void BuildSearchGameIcon(platform::engine::Object& root);

}  // namespace features::lobby
