/*
 * Answers the raffle page's questions from the arguments alone, without reading the clock or the
 * event.
 */
#include "features/calendars/dailybonuscalendar/RaffleRules.h"

namespace features::calendars::DailyBonusCalendar {

std::string RaffleRules::DaySuffix(int day, std::string_view locale) {
    // The match is exact, so a locale such as "en-US" also gets the dot.
    if (locale != "en") {
        return ".";
    }
    switch (day) {
        case 1:
        case 21:
        case 31:
            return "st";
        case 2:
        case 22:
            return "nd";
        case 3:
        case 23:
            return "rd";
        // 11, 12 and 13 land here too, which gives 11th, 12th and 13th.
        default:
            return "th";
    }
}

// The list is scanned in its given order, so the result is the earliest upcoming start only if
// starts is ascending. For 100, 200, 300 and now 200 the result is index 2, since a start equal to
// now does not count.
std::optional<std::size_t> RaffleRules::NextUpcomingIndex(const std::vector<std::int64_t>& starts,
                                                          std::int64_t now) {
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] > now) {
            return i;
        }
    }
    if (starts.empty()) {
        return std::nullopt;
    }
    return starts.size() - 1;
}

int RaffleRules::EmptySlots(int tickets, bool upcoming) {
    const int limit = upcoming ? UpcomingPaddingLimit : PastPaddingLimit;
    // With 7 tickets an upcoming draw gets 3 empty slots and a past one none. Both limits lie
    // below SlotCount, so the difference stays positive.
    return tickets <= limit ? SlotCount - tickets : 0;
}

bool RaffleRules::IsDrawn(const DataResponse::Broadcast& broadcast) {
    return broadcast.Drawn().size() == 4;
}

// Returns copies, so the result stays valid when the calendar data is replaced; it is empty when
// no ticket matches.
std::vector<DataResponse::RaffleTicket> RaffleRules::TicketsOf(const DataResponse::Data& data,
                                                               const std::string& broadcastSlug) {
    std::vector<DataResponse::RaffleTicket> tickets;
    for (const auto& ticket : data.Raffles) {
        if (ticket.BroadcastSlug == broadcastSlug) {
            tickets.push_back(ticket);
        }
    }
    return tickets;
}

}  // namespace features::calendars::DailyBonusCalendar
