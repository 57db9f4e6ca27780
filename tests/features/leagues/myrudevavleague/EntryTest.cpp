// The rows of the leaderboard listing: the order of goals and users by points and rank, and
// the window of rows kept around the player's own.

#include "features/leagues/myrudevavleague/Entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace myrudevavleagueentrytest {
namespace {

using features::leagues::MyRudevavLeague::CreateEntries;
using features::leagues::MyRudevavLeague::Entry;
using features::leagues::MyRudevavLeague::KeptRows;
using features::leagues::MyRudevavLeague::RowWindow;
using features::leagues::MyRudevavLeague::UserGetResponse;

// The points go into the nested goal's Amount; the row made from it has an Amount of its own,
// which may differ.
UserGetResponse::BookingGoal Goal(std::int32_t level, std::int64_t points, std::string state) {
    UserGetResponse::BookingGoal goal;
    goal.Level = level;
    goal.Goal.Amount = points;
    goal.State = std::move(state);
    return goal;
}

// The rank is optional because a user can come without one, a case the sorting test covers.
UserGetResponse::User User(std::string id, std::optional<std::int32_t> rank, std::int64_t points) {
    UserGetResponse::User user;
    user.Id = std::move(id);
    user.Rank = rank;
    user.Amount = points;
    return user;
}

// "g<level>" or "u<id>" per row.
std::vector<std::string> Names(const std::vector<Entry>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        // The row's type decides which half is read, as a goal row and a user row share one
        // struct.
        names.push_back(row.Type == Entry::EntryType::Goal ? "g" + std::to_string(row.Goal.Level)
                                                           : "u" + row.User.Id);
    }
    return names;
}

// Rows go from most points to fewest, and a tie is settled by the state of a goal or the rank of a
// user.
TEST(LeaderboardEntries, SortByPointsWithGoalsBeforeEqualUsersUnlessPaid) {
    struct Case {
        const char* name;
        std::vector<UserGetResponse::BookingGoal> goals;
        std::vector<UserGetResponse::User> users;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a paid goal sorts below the user with its points",
         {Goal(1, 500, "finished")},
         {User("a", 3, 500)},
         {"ua", "g1"}},
        {"an open goal sorts before the user with its points",
         {Goal(1, 500, "open")},
         {User("a", 3, 500)},
         {"g1", "ua"}},
        {"a reached goal not yet paid sorts like an open one",
         {Goal(1, 500, "collectable")},
         {User("a", 3, 500)},
         {"g1", "ua"}},
        {"equal points: the smaller rank first",
         {},
         {User("b", 5, 300), User("a", 4, 300), User("c", 1, 900)},
         {"uc", "ua", "ub"}},
        {"a null rank reads 0",
         {Goal(2, 300, "open")},
         {User("n", std::nullopt, 300), User("a", 1, 300)},
         {"g2", "un", "ua"}},
    };
    // A finished goal of 500 is sorted as 499 and so lands below a user with 500, while open and
    // collectable goals keep 500 and come first. Among users with 300 points, rank 4 precedes rank
    // 5, and a missing rank counts as 0 and precedes rank 1.
    for (const auto& c : cases) {
        EXPECT_EQ(Names(CreateEntries(c.goals, c.users)), c.expected) << c.name;
    }
    // The lowered value belongs to the row alone; the goal inside it must still give the points to
    // be shown.
    const auto rows = CreateEntries({Goal(1, 500, "finished")}, {});
    EXPECT_EQ(rows.front().Amount, 499);
    EXPECT_EQ(rows.front().Goal.Goal.Amount, 500) << "the goal itself keeps its points";
}

// The expected pairs are the first kept row and the number of rows.
TEST(LeaderboardEntries, TheWindowKeepsSevenAroundThePlayerAndSixAtTheEnd) {
    struct Case {
        std::size_t n;
        std::optional<std::size_t> player;
        RowWindow expected;
    };
    const Case cases[] = {
        {12, 0, {0, 7}}, {12, 2, {0, 7}}, {12, 3, {0, 7}},           {12, 6, {3, 7}},
        {12, 8, {5, 7}}, {12, 9, {6, 6}}, {12, 11, {6, 6}},          {12, std::nullopt, {0, 12}},
        {4, 3, {0, 4}},  {5, 1, {0, 5}},  {0, std::nullopt, {0, 0}},
    };
    // With 12 rows and the player at 6 the window is rows 3 to 9, three on either side. At 2 the
    // start stays at 0 and still seven rows are kept. At 9 only rows 6 to 11 are left, and at 11
    // the start stays at 6 so that six remain. Without a player, or with no more than seven rows,
    // nothing is cut.
    for (const auto& c : cases) {
        EXPECT_EQ(KeptRows(c.n, c.player), c.expected)
            << c.n << " rows, player " << (c.player ? std::to_string(*c.player) : "none");
    }
}

}  // namespace
}  // namespace myrudevavleagueentrytest
