#pragma once
// The trophy shop's compiled-in content (namespace features::progression::TrophyShop): the
// overlay "premiumshop/TrophyShop" with its balance, countdown, card list and loader, and the
// card template with its front, information and buy sides.

#include <string>
#include <vector>

namespace features::progression::TrophyShop {

void RegisterTrophyShopContent(std::vector<std::string> skinLabels);

}  // namespace features::progression::TrophyShop
