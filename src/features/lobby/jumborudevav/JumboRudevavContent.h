#pragma once
// The compiled-in content of the jumbo rudevav (namespace features::lobby::JumboRudevav): the
// rudevav bar's row "rudevav-jumbo/prefabs/JumboRudevavBarRow" and the purchase popup
// "jumborudevav/scenes/BuySpins".
//
//   JumboRudevav::RegisterJumboRudevavContent({"default"});   // before the skin index is built
//
// The row: the title, the amount (AmountLabel), the spins left (SpinsLeftLabel) and the buy
// button (BuySpinsButton). The popup: a dimmed backdrop and a window with the text
// (BuySpinsText, "rudevav.jumbo_buy_spins"), BuyButton and CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::JumboRudevav {

void RegisterJumboRudevavContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::JumboRudevav
