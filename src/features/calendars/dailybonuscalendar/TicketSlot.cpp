#include "features/calendars/dailybonuscalendar/TicketSlot.h"

#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "features/calendars/dailybonuscalendar/ShowObject.h"
#include "features/calendars/dailybonuscalendar/Symbols.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void TicketSlot::Awake() {
    Show(ticketContent, false);
}

void TicketSlot::Initialize(const DataResponse::RaffleTicket& ticket,
                            const DataResponse::Broadcast& broadcast) {
    Show(ticketContent, true);
    const bool drawn = RaffleRules::IsDrawn(broadcast);
    const bool won = RaffleRules::IsWon(ticket);
    Show(activeTicketBg, !drawn || won);
    Show(oldTicketBg, drawn && !won);
    Show(checkmark, drawn && won);
    Show(cross, drawn && !won);
    if (symbols) {
        symbols->Initialize(ticket.Config, static_cast<int>(ticket.Matches.size()));
    }
}

}  // namespace features::calendars::DailyBonusCalendar
