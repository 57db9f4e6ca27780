#pragma once
// The raffle screens of the calendar's default theme (namespace
// features::calendars::DailyBonusCalendar): the main scene's raffle page and the ticket popup
// "scenes/BuyTicketScene".
//
// The page holds the day selector "Days" (one button per draw, named after its slug) above
// the draw's details: "Upcoming" (prize, price, start, tickets, "BuyTicketButton") or "Past"
// (prize, drawn symbols, tickets, winners). The popup has "YesButton" and "NoButton".
//
// Rules: main thread only; builders run while content is made.

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::calendars::DailyBonusCalendar {

class RaffleView;

RaffleView& FillRafflePage(platform::engine::Object& page);
void BuildBuyTicketScene(platform::engine::Scene& scene);

}  // namespace features::calendars::DailyBonusCalendar
