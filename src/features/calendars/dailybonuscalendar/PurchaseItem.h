#pragma once
// PurchaseItem: one offer of the calendar's currency shop (namespace
// features::calendars::DailyBonusCalendar): a joker exchange (jokers for calendar currency)
// or the spin booster. A tap closes the shop first; a player short of jokers then gets the
// joker bail-out popup and nothing is sent, otherwise the exchange or the booster purchase.
//
//   item.Initialize(data.JokerExchange[0]);       // price in jokers, currency received
//   PurchaseItem::OnJokerBailout().Subscribe(...); // the bail-out popup's OK
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class PurchaseItem : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* amount = nullptr;
    ui::LocalizedText* desc = nullptr;
    foundation::SkinableText* prize = nullptr;

    static platform::engine::Event<>& OnJokerBailout();

    void Initialize(const DataResponse::JokerExchangeConfig& exchange);
    void Initialize(const DataResponse::Booster& booster);
    void OnTapBuyButton();
    void OnTapBoosterBuyButton();
    int JokerPrice() const { return _jokerPrice; }

private:
    void Buy(bool booster);

    int _jokerPrice = 0;
};

}  // namespace features::calendars::DailyBonusCalendar
