#pragma once
// Entry: one row of the leaderboard listing, a milestone goal or a user (namespace
// features::leagues::MyRudevavLeague), and the rules that order the rows and cut the window
// of rows around the player.
//
//   auto rows = CreateEntries(goals, users);          // by points, goals before equal users
//   auto window = KeptRows(rows.size(), playerIndex); // the rows the listing shows
//
// A "finished" goal sorts one point below its amount, so a reached and paid goal comes just
// after the players with exactly its points; at equal points the smaller rank comes first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/leagues/myrudevavleague/LeaderboardResponses.h"

namespace features::leagues::MyRudevavLeague {

struct Entry {
    enum class EntryType : std::int32_t { Goal = 0, User = 1 };

    EntryType Type = EntryType::Goal;
    std::int32_t Rank = 0;
    std::int64_t Amount = 0;
    UserGetResponse::BookingGoal Goal;
    UserGetResponse::User User;
};

std::vector<Entry> CreateEntries(const std::vector<UserGetResponse::BookingGoal>& goals,
                                 const std::vector<UserGetResponse::User>& users);

// The kept rows [first, first + count) of n rows with the player's row at `player`: the first 7
// while it is among the first three, the 7 around it (it the fourth) in the middle, the last 6
// near the end, all rows without a player row.
struct RowWindow {
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const RowWindow&) const = default;
};
RowWindow KeptRows(std::size_t n, std::optional<std::size_t> player);

}  // namespace features::leagues::MyRudevavLeague
