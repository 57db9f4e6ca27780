#pragma once
// CurrencyShopScene: the popup "CurrencyShopScene" (namespace
// features::calendars::DailyBonusCalendar). Item i offers the tree's joker exchange i and is
// hidden when there is none; boosterItem, placed first among its siblings, offers the first
// booster and is hidden when the tree has none.
//
// Rules: main thread only.

#include <vector>

#include "core/scenes/SceneController.h"

namespace features::calendars::DailyBonusCalendar {

class PurchaseItem;

class CurrencyShopScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    std::vector<PurchaseItem*> items;
    PurchaseItem* boosterItem = nullptr;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::DailyBonusCalendar
