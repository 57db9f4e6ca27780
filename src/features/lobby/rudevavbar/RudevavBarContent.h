#pragma once
// The compiled-in content of the rudevav bar (namespace features::lobby): the row templates
// "rudevavbar/prefabs/RudevavBarRow" (normal and high-roller rudevavs),
// and "rudevavbar/prefabs/MegaEventRudevavBarRow", and the bar itself, which the play scene
// builds into its own content. The clubs register "rudevavbar/prefabs/ClubsRudevavBarRow"
// with a row of their own kind, built by BuildRudevavBarRow.
//
//   RegisterRudevavBarContent({"default"});       // before the skin index is built
//   RudevavBar& bar = BuildRudevavBar(*canvas);   // in the play scene's builder
//   bar.SetGame(game, bet);
//
// A row: a button over the whole row (tap: the rudevav info), the amount (AmountLabel) and
// the locked look (LockedBackground, LockedContent, LockedLabel). The bar ("RudevavBar",
// inactive until a game is set) holds RudevavHolder for a row made from a template and the
// three fixed rows MegaRudevav, SuperRudevav and TurboRudevav.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::lobby {

class RudevavBar;
class RudevavBarRow;

inline constexpr std::string_view NormalRudevavRowAddress = "rudevavbar/prefabs/RudevavBarRow";
inline constexpr std::string_view ClubsRudevavRowAddress = "rudevavbar/prefabs/ClubsRudevavBarRow";
inline constexpr std::string_view MegaEventRudevavRowAddress =
    "rudevavbar/prefabs/MegaEventRudevavBarRow";
inline constexpr std::string_view JokerRudevavRowAddress =
    "rudevav-joker/prefabs/JokerRudevavBarRow";
inline constexpr std::string_view JumboRudevavRowAddress =
    "rudevav-jumbo/prefabs/JumboRudevavBarRow";

void RegisterRudevavBarContent(std::vector<std::string> skinLabels);
// The bar under parent with its addresses and fixed rows set.
RudevavBar& BuildRudevavBar(platform::engine::Object& parent);
// A standard row's objects and fields on root (used by the templates and the fixed rows);
// addRow adds the row component (a RudevavBarRow when none is given).
using AddRudevavBarRow = RudevavBarRow& (*)(platform::engine::Object& root);
RudevavBarRow& BuildRudevavBarRow(platform::engine::Object& root, std::string_view title,
                                  AddRudevavBarRow addRow = nullptr);

}  // namespace features::lobby
