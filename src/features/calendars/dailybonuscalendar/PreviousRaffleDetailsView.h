#pragma once
// PreviousRaffleDetailsView: a past draw on the raffle page (namespace
// features::calendars::DailyBonusCalendar): its first prize, the four drawn symbols, the
// player's tickets marked won or lost (padded with empty slots up to ten when five or fewer)
// and its winners.
//
// A draw without a raffle configuration leaves the page as it was; without a prize the prize
// icon and text are hidden; without winners the list is empty.
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/RaffleDetailsView.h"
#include "platform/engine/Template.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::calendars::DailyBonusCalendar {

class Symbols;

class PreviousRaffleDetailsView : public RaffleDetailsView {
public:
    // --- Set in the scene
    foundation::SkinableImage* rewardIcon = nullptr;
    foundation::SkinableText* rewardLabel = nullptr;
    Symbols* winningSymbols = nullptr;
    platform::engine::Object* winnerListContent = nullptr;
    platform::engine::TemplateBuilder winnerEntryPrefab;
    platform::engine::TemplateBuilder ticketSlotPrefab;
    platform::engine::Object* ticketsContent = nullptr;

    using RaffleDetailsView::Activate;
    void Activate(const DataResponse::Broadcast& broadcast, bool instant) override;
};

}  // namespace features::calendars::DailyBonusCalendar
