#pragma once
// TicketBuyScene: the ticket purchase popup "BuyTicketScene" (namespace
// features::calendars::DailyBonusCalendar), parameters "raffleconfig" and "broadcast". It shows
// the ticket price, the draw's date and its day; yes closes and buys the ticket, or opens the
// not-enough-currency popup when the balance is short; no closes.
//
// Rules: main thread only.

#include <optional>

#include "core/scenes/SceneController.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class DaySelect;

class TicketBuyScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    foundation::SkinableText* amountLabel = nullptr;
    DaySelect* daySelect = nullptr;
    // Holds two localised texts: the price and the draw's date.
    platform::engine::Object* desc = nullptr;

    void OnTapYesButton();
    void OnTapNoButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<DataResponse::RaffleConfig> _raffleConfig;
    std::optional<DataResponse::Broadcast> _broadcast;
};

}  // namespace features::calendars::DailyBonusCalendar
