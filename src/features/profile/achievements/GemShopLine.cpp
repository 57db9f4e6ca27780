/*
 * Writes a one-line text summary of the open gem shop, and only when that text has changed. Update
 * finds the popup, collects its cards and the gem balance, and lets Text format them. With no shop
 * open, or one without cards, it writes nothing and clears the remembered text.
 */
#include "features/profile/achievements/GemShopLine.h"

#include "core/scenes/ScenesManager.h"
#include "features/profile/achievements/ShopItemPrefab.h"
#include "features/profile/achievements/ShopPopupScene.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"

namespace features::profile::Achievements {

std::string GemShopLine::Text(std::int64_t gems, const std::vector<ShopItemPrefab*>& items) {
    std::string text = "Gem shop: " + std::to_string(gems) + " gems | ";
    // Turns false only after an item is written, so skipped cards without data leave no stray
    // comma.
    bool first = true;
    for (const auto* card : items) {
        const auto& item = card->ShopItemData();
        if (!item) {
            continue;
        }
        text += (first ? "" : ", ") + item->Title + " " + std::to_string(item->Prize);
        first = false;
        // The first matching state wins, so a sold out card is not also called locked. With 5
        // available and 2 bought, an item "Hat" at 50 that can be bought reads "Hat 50 3x".
        if (card->IsSoldOut()) {
            text += " sold out";
        } else if (!card->HasValidRank()) {
            text += " locked";
        } else if (!card->HasEnoughGem()) {
            text += " too few gems";
        } else if (item->IsAmountLimited()) {
            text += " " + std::to_string(item->AmountAvailable - item->AmountBought) + "x";
        }
    }
    return text;
}

void GemShopLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const ShopPopupScene* shop = nullptr;
    if (scenes) {
        for (auto* popup : scenes->CurrentPopupScenes()) {
            if (auto* found = dynamic_cast<const ShopPopupScene*>(popup)) {
                // The search goes on after a match, so the last shop popup in the list is used.
                shop = found;
            }
        }
    }
    const auto items = shop ? shop->Items() : std::vector<ShopItemPrefab*>();
    if (items.empty()) {
        _last.Clear();
        return;
    }
    const auto* trophies = features::progression::TrophyShop::Feature::Instance();
    if (const auto text = Text(trophies ? trophies->GemsWallet() : 0, items); _last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::profile::Achievements
