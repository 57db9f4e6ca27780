#pragma once
// The compiled-in content of the joker rudevav (namespace features::lobby::JokerRudevav): the
// rudevav bar's row "rudevav-joker/prefabs/JokerRudevavBarRow" and the purchase popup
// "rudevav-joker/scenes/BuyJokerRudevavSpins".
//
//   JokerRudevav::RegisterJokerRudevavContent({"default"});   // before the skin index is built
//
// The row: a button over the whole row (tap: the rudevav info), the amount (AmountLabel), the
// spins left (SpinCountLabel) and the purchase button (BuyButton) with its icon
// (JokerBuyIcon, a punch-scale animation "invite"). The popup: a dimmed backdrop and a window
// with the text (Label, "rudevav-joker.buy_spins"), PurchaseButton and CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::JokerRudevav {

void RegisterJokerRudevavContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::JokerRudevav
