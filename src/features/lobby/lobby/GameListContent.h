#pragma once
// The compiled-in templates of the lobby's horizontal game list (namespace features::lobby):
// the column (a vertical layout of two places with GameIconColumn), the round, rectangular
// and big-rudevav tiles, the default category header, the placeholder of a custom header and
// the expander.
//
//   features::lobby::RegisterGameListContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby {

// The registry addresses (content addresses are lower-case).
inline constexpr std::string_view GameListColumnAddress = "lobby/prefabs/game list column";
inline constexpr std::string_view RoundGameIconAddress = "lobby/prefabs/roundgameicon";
inline constexpr std::string_view RectGameIconAddress = "lobby/prefabs/rectgameicon";
inline constexpr std::string_view BigRudevavGameIconAddress = "lobby/prefabs/bigrudevavgameicon";
inline constexpr std::string_view CategoryLabelAddress = "lobby/prefabs/categorylabel";
inline constexpr std::string_view CategoryHolderAddress = "lobby/prefabs/categoryholder";
inline constexpr std::string_view CategoryExpanderAddress = "lobby/prefabs/categoryexpander";

void RegisterGameListContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby
