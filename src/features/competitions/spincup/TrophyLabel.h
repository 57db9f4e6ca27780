#pragma once
// The spin cup's trophy texts (namespace features::competitions::SpinCup): an amount followed
// by the trophy icon, and the trophy shop's wallet as that text.

#include <cstdint>
#include <string>

namespace features::competitions::SpinCup {

std::string TrophyText(std::int64_t amount);
// The trophy shop's wallet (0 without a shop).
std::string WalletTrophyText();
// The trophy shop's main scene.
void OpenTrophyShop();

}  // namespace features::competitions::SpinCup
