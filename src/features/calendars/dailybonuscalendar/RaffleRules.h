#pragma once
// RaffleRules: the raffle page's decisions on a given server time (namespace
// features::calendars::DailyBonusCalendar), shared by the day selector, the draw views and
// their tests.
//
//   RaffleRules::DaySuffix(22, "en");                     // "nd"; "." in any other locale
//   RaffleRules::IsUpcoming(broadcast.Start, now);        // the page: start >= now
//   RaffleRules::NextUpcomingIndex(starts, now);          // the selector: start > now
//
// Rules: pure functions; times are Unix seconds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"

namespace features::calendars::DailyBonusCalendar {

struct RaffleRules {
    // The selector shows ten ticket slots: a past draw fills up to ten only with five tickets
    // or fewer, an upcoming one with nine or fewer.
    static constexpr int SlotCount = 10;
    static constexpr int PastPaddingLimit = 5;
    static constexpr int UpcomingPaddingLimit = 9;

    static std::string DaySuffix(int day, std::string_view locale);
    // The page shows a draw as upcoming from its start on.
    static bool IsUpcoming(std::int64_t start, std::int64_t now) { return start >= now; }
    // The first start later than now, else the last; none for no start.
    static std::optional<std::size_t> NextUpcomingIndex(const std::vector<std::int64_t>& starts,
                                                        std::int64_t now);
    static int EmptySlots(int tickets, bool upcoming);
    // The draw is complete once it holds four symbols.
    static bool IsDrawn(const DataResponse::Broadcast& broadcast);
    static bool IsWon(const DataResponse::RaffleTicket& ticket) {
        return ticket.Matches.size() > 1;
    }
    // The player's tickets of the draw, in data order.
    static std::vector<DataResponse::RaffleTicket> TicketsOf(const DataResponse::Data& data,
                                                             const std::string& broadcastSlug);
};

}  // namespace features::calendars::DailyBonusCalendar
