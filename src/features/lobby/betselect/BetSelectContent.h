#pragma once
// The compiled-in bet-select popups (namespace features::lobby), one per address the play
// flow opens, each a BetSelectScene with its bet-select component:
//
//   "rudevavbet/scenes/BetSelect"                    BetSelect, no rudevav
//   "rudevavbet/scenes/RudevavBetSelect"             RudevavBetSelect, one amount display
//   "rudevavbet/scenes/TripleRudevavBetSelect"       RudevavBetSelect, three amount displays
//   "megarudevav/scenes/MegaRudevavBetSelect"        RudevavBetSelect, one amount display
//   "clubs/scenes/ClubRudevavBetSelect"              RudevavBetSelect, one amount display
//   "rudevavbet-joker/scenes/JokerRudevavBetSelect"  JokerRudevavBetSelect
//   "jumborudevav/scenes/JumboRudevavBetSelect"      JumboRudevavBetSelect
//
//   RegisterBetSelectContent({"default"});   // before the skin index is built
//
// Every popup: a dimmed backdrop and a window with the title (Title), the golden-slot icon
// (GoldenSlot, its buy button GoldenSlotBuyButton) or the game's thumbnail (GameIcon), the
// six bet buttons BetButton1 .. BetButton6 (two rows of three) and CloseButton. The rudevav
// popups add the max-bet flag (MaxBetFlag), the description (Description) and the amount
// displays (Rudevav1 ..). The joker popup keeps its bet buttons in ActiveView and shows
// BuyView first: the buy text (BuySpinsText), BuySpinsButton and ContinueButton. The jumbo
// popup has the same two views; its buy text names the package's spins and price.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby {

inline constexpr std::string_view BetSelectAddress = "rudevavbet/scenes/BetSelect";
inline constexpr std::string_view RudevavBetSelectAddress = "rudevavbet/scenes/RudevavBetSelect";
inline constexpr std::string_view TripleRudevavBetSelectAddress =
    "rudevavbet/scenes/TripleRudevavBetSelect";
inline constexpr std::string_view MegaRudevavBetSelectAddress =
    "megarudevav/scenes/MegaRudevavBetSelect";
inline constexpr std::string_view ClubRudevavBetSelectAddress = "clubs/scenes/ClubRudevavBetSelect";
inline constexpr std::string_view JokerRudevavBetSelectAddress =
    "rudevavbet-joker/scenes/JokerRudevavBetSelect";
inline constexpr std::string_view JumboRudevavBetSelectAddress =
    "jumborudevav/scenes/JumboRudevavBetSelect";

void RegisterBetSelectContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby
