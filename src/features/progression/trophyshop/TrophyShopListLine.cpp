/*
 * Describes the open trophy shop as one line of text: the items with their stock, then the time
 * left. It reads from the current overlay scene and writes only while that is a trophy shop with a
 * loaded list.
 */
#include "features/progression/trophyshop/TrophyShopListLine.h"

#include <cstdio>

#include "core/scenes/ScenesManager.h"
#include "features/progression/trophyshop/TrophyShopScene.h"

namespace features::progression::TrophyShop {

std::string TrophyShopListLine::Text(const std::vector<Info>& items, std::int64_t secondsLeft) {
    std::string text = "Trophy shop: ";
    for (const auto& item : items) {
        text += item.Title;
        if (item.IsSoldOut()) {
            text += " (sold out)";
        } else if (item.IsAmountLimited()) {
            text += " (" + StockText(item) + ")";
        }
        text += " | ";
    }
    // A countdown that has run out shows as zero. For example, 93784 seconds give "1 d 02:03:04".
    const auto left = secondsLeft < 0 ? 0 : secondsLeft;
    char clock[48];
    std::snprintf(clock, sizeof clock, "ends in %lld d %02lld:%02lld:%02lld",
                  static_cast<long long>(left / 86400), static_cast<long long>(left % 86400 / 3600),
                  static_cast<long long>(left % 3600 / 60), static_cast<long long>(left % 60));
    return text + clock;
}

void TrophyShopListLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* shop =
        scenes ? dynamic_cast<const TrophyShopScene*>(scenes->CurrentOverlayScene()) : nullptr;
    if (!shop || !shop->Items()) {
        _last.Clear();
        return;
    }
    // Written when the list is built or changes, not at every tick of the countdown.
    const auto& items = *shop->Items();
    // The comparison uses a fixed 0 for the time, so only the items can make the text differ; the
    // written line has the real time.
    if (_last.Changed(Text(items.Items, 0))) {
        WriteLine(Text(items.Items, TrophyShopScene::SecondsLeft(items.RemainingTime)));
    }
}

}  // namespace features::progression::TrophyShop
