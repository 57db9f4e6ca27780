/*
 * Shows one raffle ticket in a slot that starts out empty. Awake hides the content, and a slot
 * that never gets Initialize stays that way.
 */
#include "features/calendars/dailybonuscalendar/TicketSlot.h"

#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "features/calendars/dailybonuscalendar/Symbols.h"
#include "platform/engine/Object.h"
#include "ui/SetShown.h"

namespace features::calendars::DailyBonusCalendar {

void TicketSlot::Awake() {
    ui::SetShown(ticketContent, false);
}

void TicketSlot::Initialize(const DataResponse::RaffleTicket& ticket,
                            const DataResponse::Broadcast& broadcast) {
    ui::SetShown(ticketContent, true);
    const bool drawn = RaffleRules::IsDrawn(broadcast);
    const bool won = RaffleRules::IsWon(ticket);
    // Before the draw the active background shows without a mark, whatever IsWon says; after it, a
    // win keeps that background and a loss switches to the old one.
    ui::SetShown(activeTicketBg, !drawn || won);
    ui::SetShown(oldTicketBg, drawn && !won);
    ui::SetShown(checkmark, drawn && won);
    ui::SetShown(cross, drawn && !won);
    if (symbols) {
        symbols->Initialize(ticket.Config, static_cast<int>(ticket.Matches.size()));
    }
}

}  // namespace features::calendars::DailyBonusCalendar
