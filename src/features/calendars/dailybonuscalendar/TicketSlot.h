#pragma once
// TicketSlot: one slot of the raffle's ticket list (namespace
// features::calendars::DailyBonusCalendar). A new slot is empty (its ticket content hidden);
// Initialize shows the player's ticket: the active look until the draw or when won, the old
// look with a cross when lost, a checkmark when won (RaffleRules).
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class Symbols;

class TicketSlot : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Object* ticketContent = nullptr;
    platform::engine::Object* activeTicketBg = nullptr;
    platform::engine::Object* oldTicketBg = nullptr;
    platform::engine::Object* checkmark = nullptr;
    platform::engine::Object* cross = nullptr;
    Symbols* symbols = nullptr;

    void Initialize(const DataResponse::RaffleTicket& ticket,
                    const DataResponse::Broadcast& broadcast);

protected:
    void Awake() override;
};

}  // namespace features::calendars::DailyBonusCalendar
