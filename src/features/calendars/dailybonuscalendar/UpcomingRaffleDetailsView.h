#pragma once
// UpcomingRaffleDetailsView: an upcoming draw on the raffle page (namespace
// features::calendars::DailyBonusCalendar): its first prize, the ticket price, the start time,
// the player's tickets (padded with empty slots up to ten when nine or fewer) and the buy
// button, which opens the ticket popup.
//
// A draw without a raffle configuration leaves the page as it was; without a prize the prize
// picture and texts are hidden.
//
// Rules: main thread only.

#include <optional>

#include "features/calendars/dailybonuscalendar/RaffleDetailsView.h"
#include "platform/engine/Template.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}
namespace platform::ui {
class ScrollRect;
}

namespace features::calendars::DailyBonusCalendar {

class UpcomingRaffleDetailsView : public RaffleDetailsView {
public:
    // --- Set in the scene
    foundation::SkinableText* buyAmountLabel = nullptr;
    platform::engine::Object* content = nullptr;
    platform::engine::TemplateBuilder raffleTicketPrefab;
    foundation::SkinableImage* prizeImage = nullptr;
    foundation::SkinableText* prizeLabel = nullptr;
    foundation::SkinableText* prizeAmount = nullptr;
    ui::LocalizedText* startAtLabel = nullptr;

    using RaffleDetailsView::Activate;
    void Activate(const DataResponse::Broadcast& broadcast, bool instant) override;
    void OnTapBuyTicket();
    const std::optional<DataResponse::Broadcast>& Broadcast() const { return _broadcast; }

private:
    std::optional<DataResponse::RaffleConfig> _raffleConfig;
    std::optional<DataResponse::Broadcast> _broadcast;
};

}  // namespace features::calendars::DailyBonusCalendar
