/*
 * Fills the shop's items from the event's data once, when the popup opens, and shows just those
 * that have an offer. Without an event or data every item is hidden.
 */
#include "features/calendars/dailybonuscalendar/CurrencyShopScene.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/PurchaseItem.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void CurrencyShopScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    auto* event = Event::Instance();
    const DataResponse::Data* data = event && event->Data() ? &*event->Data() : nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            continue;
        }
        // Items and exchanges are matched by index. With three items and two exchanges, items 0
        // and 1 are filled and shown and item 2 is hidden; exchanges beyond the last item are not
        // shown.
        const bool offered = data && i < data->JokerExchange.size();
        if (offered) {
            items[i]->Initialize(data->JokerExchange[i]);
        }
        items[i]->GetObject().SetActive(offered);
    }
    if (!boosterItem) {
        return;
    }
    // An empty booster list hides the booster rather than reading past it.
    const bool booster = data && !data->Boosters.empty();
    if (booster) {
        boosterItem->Initialize(data->Boosters.front());
        boosterItem->GetObject().SetAsFirstSibling();
    }
    boosterItem->GetObject().SetActive(booster);
}

}  // namespace features::calendars::DailyBonusCalendar
