#pragma once
// The compiled-in gem shop popup "achievements/Scenes/ShopPopupScene" and its item card
// (namespace features::profile::Achievements). A card "ShopItem" shows its reward, the
// "InfoButton", the price bar ("PriceButton" opens the purchase face) and the faces: purchase
// ("BuyButton", "CancelBuy"), description ("CloseInfo") and rank lock ("RankInfoButton",
// "CloseRankInfo"). The popup has "ShopHelpButton" and "CloseButton".
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

class ShopItemPrefab;

ShopItemPrefab& BuildShopItem(platform::engine::Object& parent);

void RegisterGemShopContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::Achievements
