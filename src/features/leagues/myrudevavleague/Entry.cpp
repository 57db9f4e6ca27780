/*
 * Merges goals and users into one list sorted by points, and picks the slice of rows to show
 * around the player.
 */
#include "features/leagues/myrudevavleague/Entry.h"

#include <algorithm>

namespace features::leagues::MyRudevavLeague {

std::vector<Entry> CreateEntries(const std::vector<UserGetResponse::BookingGoal>& goals,
                                 const std::vector<UserGetResponse::User>& users) {
    std::vector<Entry> rows;
    rows.reserve(goals.size() + users.size());
    for (const auto& goal : goals) {
        Entry row;
        row.Type = Entry::EntryType::Goal;
        // A finished goal of 1000 sorts as 999, below a user with 1000; the goal's own Amount
        // stays unchanged in row.Goal.
        row.Amount =
            goal.Goal.Amount - (goal.State == UserGetResponse::BookingGoal::Finished ? 1 : 0);
        row.Goal = goal;
        rows.push_back(std::move(row));
    }
    for (const auto& user : users) {
        Entry row;
        row.Type = Entry::EntryType::User;
        row.Rank = user.RankOrZero();
        row.Amount = user.Amount;
        row.User = user;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
        return a.Amount != b.Amount ? a.Amount > b.Amount : a.Rank < b.Rank;
    });
    return rows;
}

RowWindow KeptRows(std::size_t n, std::optional<std::size_t> player) {
    if (!player || *player >= n) {
        return {0, n};
    }
    const std::size_t p = *player;
    // Handled first because p - 3 below is unsigned and would wrap for p under 3.
    if (p <= 2) {
        return {0, std::min<std::size_t>(n, 7)};
    }
    // With 20 rows, player 10 gives {7, 7} and player 16 gives {13, 7}, but player 17 falls
    // through to {14, 6}.
    if (p + 4 <= n) {
        return {p - 3, 7};
    }
    const std::size_t count = std::min<std::size_t>(n, 6);
    return {n - count, count};
}

}  // namespace features::leagues::MyRudevavLeague
