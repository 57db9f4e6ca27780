/*
 * Fills the page of a past draw from the broadcast and the event's calendar data. Activate looks
 * up the draw's raffle configuration first, shows the page through the base class, then fills the
 * prize, symbols, tickets and winners in turn. Each part is skipped when its scene reference is
 * missing. The ticket and winner lists are rebuilt on each call, so the view can be activated
 * again for another draw.
 */
#include "features/calendars/dailybonuscalendar/PreviousRaffleDetailsView.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "features/calendars/dailybonuscalendar/Symbols.h"
#include "features/calendars/dailybonuscalendar/TicketSlot.h"
#include "features/calendars/dailybonuscalendar/WinnerEntry.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void PreviousRaffleDetailsView::Activate(const DataResponse::Broadcast& broadcast, bool instant) {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    const auto config = data.RaffleConfigs.find(broadcast.Slug);
    // Checked before the base call, so a draw without a configuration neither shows the page nor
    // changes its contents.
    if (config == data.RaffleConfigs.end()) {
        return;
    }
    RaffleDetailsView::Activate(broadcast, instant);
    const auto& prizes = config->second.Prizes;
    const bool hasPrize = !prizes.empty();
    if (rewardIcon) {
        rewardIcon->GetObject().SetActive(hasPrize);
        // prizes[0] may be read only when the list is not empty; the label below keeps the same
        // rule.
        if (hasPrize) {
            rewardIcon->SetAddress(
                event->GetAssetAddressVariant("images/lotterie/prizes_small/" + prizes[0].Slug));
        }
    }
    if (rewardLabel) {
        rewardLabel->GetObject().SetActive(hasPrize);
        if (hasPrize) {
            rewardLabel->SetText(prizes[0].Title);
        }
    }
    if (winningSymbols) {
        winningSymbols->Initialize(broadcast.Drawn(), 4);
    }
    if (ticketsContent && ticketSlotPrefab) {
        // The former slots go first, otherwise the tickets of two draws would stand together.
        Clear(ticketsContent);
        const auto tickets = RaffleRules::TicketsOf(data, broadcast.Slug);
        for (const auto& ticket : tickets) {
            auto& slot =
                platform::engine::Instantiate(ticketSlotPrefab, "TicketSlot", ticketsContent);
            if (auto* view = slot.GetComponent<TicketSlot>()) {
                view->Initialize(ticket, broadcast);
            }
        }
        // False selects the limit for past draws: 3 tickets get 7 empty slots, 5 get 5, and 6 get
        // none.
        const int empty = RaffleRules::EmptySlots(static_cast<int>(tickets.size()), false);
        for (int i = 0; i < empty; ++i) {
            // Empty slots are never initialised, so they keep the look of the template.
            platform::engine::Instantiate(ticketSlotPrefab, "EmptySlot", ticketsContent);
        }
    }
    if (winnerListContent && winnerEntryPrefab) {
        // Cleared before the lookup, so a draw without winners does not show those of the previous
        // one.
        Clear(winnerListContent);
        const auto winners = data.Winners.find(broadcast.Slug);
        if (winners != data.Winners.end()) {
            for (const auto& winner : winners->second) {
                auto& entry =
                    platform::engine::Instantiate(winnerEntryPrefab, "Winner", winnerListContent);
                if (auto* view = entry.GetComponent<WinnerEntry>()) {
                    view->Initialize(winner);
                }
            }
        }
    }
}

}  // namespace features::calendars::DailyBonusCalendar
