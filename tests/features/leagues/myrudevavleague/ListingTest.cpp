// The game teaser's listing: the rows kept around the player, the bottom blur, and the player's
// previous row that counts its rank to the new one beside the new rows before it shrinks away.

#include "features/leagues/myrudevavleague/Listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/leagues/myrudevavleague/GoalEntry.h"
#include "features/leagues/myrudevavleague/ListUserEntry.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/myrudevavleague/TransitionAnimation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace myrudevavleaguelistingtest {
namespace {

using features::leagues::MyRudevavLeague::Event;
using features::leagues::MyRudevavLeague::Listing;
using features::leagues::MyRudevavLeague::ListUserEntry;
using features::leagues::MyRudevavLeague::TransitionAnimation;
using features::leagues::MyRudevavLeague::UserGetResponse;
using platform::engine::Object;

// Serves as both userTemplate and playerTemplate, so the player's row and the others carry the
// same two labels. The tests follow the rank count through rankLabel.
void BuildUserRow(Object& root) {
    auto& row = root.AddComponent<ListUserEntry>();
    row.rankLabel = &Object::Create("Rank", &root).AddComponent<platform::ui::Text>();
    row.nameLabel = &Object::Create("Name", &root).AddComponent<platform::ui::Text>();
}

// Users with ranks from 1 on and the player "me" at the rank given (none for 0).
std::vector<UserGetResponse::User> Users(int count, int playerRank) {
    std::vector<UserGetResponse::User> users;
    for (int rank = 1; rank <= count; ++rank) {
        UserGetResponse::User user;
        // The player takes the place of the user with that rank instead of being added, so the
        // list keeps its count. Ranks start at 1, so a playerRank of 0 matches no user.
        user.Id = rank == playerRank ? "me" : "u" + std::to_string(rank);
        user.Rank = rank;
        // Amounts fall by 100 a rank, from 4900 at rank 1 to 3800 at rank 12, so ordering by
        // amount and by rank agree.
        user.Amount = 5000 - rank * 100;
        users.push_back(user);
    }
    return users;
}

class ListingTest : public ::testing::Test {
protected:
    // Services come first, so the user id "me" is known before the Listing exists. The templates,
    // blur and transition are then assigned before the first frame runs.
    ListingTest() {
        Event::Services services;
        services.userId = [] { return std::string("me"); };
        Event::SetServices(std::move(services));
        Object& root = loop.Scenes().ActiveScene().CreateObject("Listing");
        listing = &root.AddComponent<Listing>();
        listing->userTemplate = &BuildUserRow;
        listing->playerTemplate = &BuildUserRow;
        listing->goalTemplate = [](Object& row) {
            row.AddComponent<features::leagues::MyRudevavLeague::GoalEntry>();
        };
        blur = &loop.Scenes().ActiveScene().CreateObject("Blur");
        listing->bottomBlur = blur;
        Object& sweep = loop.Scenes().ActiveScene().CreateObject("Transition");
        transition = &sweep.AddComponent<TransitionAnimation>();
        transition->up = &Object::Create("Up", &sweep).AddComponent<platform::ui::CanvasGroup>();
        // The sweep starts inactive, so finding it active later shows that an update switched it
        // on.
        sweep.SetActive(false);
        listing->transition = transition;
        loop.RunFrame();
    }
    // The services are set through a static call and would outlive this fixture, so they are
    // emptied for the next test.
    ~ListingTest() override { Event::SetServices({}); }

    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (auto* row : listing->Rows()) {
            names.push_back(row->Name());
        }
        return names;
    }

    // Declared before the loop, which is constructed with it: members are initialised in
    // declaration order.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Listing* listing = nullptr;
    Object* blur = nullptr;
    TransitionAnimation* transition = nullptr;
};

TEST_F(ListingTest, KeepsTheRowsAroundThePlayerAndBlursBelowUnlessThePlayerIsLast) {
    struct Case {
        int playerRank;
        std::string first, last;
        bool blurred;
    };
    // With twelve users, rank 7 keeps three rows on each side, u4 to u10, while rank 1 keeps six
    // rows below. Without a player all twelve stay, from u1 to u12. Rank 10 shows that the blur
    // depends on the player's place: the last user u12 is listed, yet the blur is on.
    const Case cases[] = {
        {1, "Player", "User u7", true},    {7, "User u4", "User u10", true},
        {10, "User u7", "User u12", true}, {12, "User u7", "Player", false},
        {0, "User u1", "User u12", true},
    };
    for (const auto& c : cases) {
        listing->UpdateLeaderBoard({}, Users(12, c.playerRank));
        loop.RunFrame();
        const auto names = RowNames();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), c.first) << c.playerRank;
        EXPECT_EQ(names.back(), c.last) << c.playerRank;
        EXPECT_EQ(blur->ActiveSelf(), c.blurred) << c.playerRank;
        // Two seconds give the previous player row and the sweep time to finish before the next
        // case updates the same listing.
        loop.RunFor(2);
    }
    listing->UpdateLeaderBoard({}, {});
    EXPECT_TRUE(listing->Rows().empty());
    EXPECT_FALSE(blur->ActiveSelf()) << "no rows, no blur";
}

TEST_F(ListingTest, ABetterRankSweepsDownAndCountsTheOldRowToItBeforeItShrinksAway) {
    listing->UpdateLeaderBoard({}, Users(12, 7));
    loop.RunFrame();
    ASSERT_NE(listing->PlayerEntry(), nullptr);
    EXPECT_EQ(listing->PlayerEntry()->rankLabel->GetText(), "7.");

    listing->UpdateLeaderBoard({}, Users(12, 4));
    loop.RunFrame();
    auto* leaving = listing->LeavingEntry();
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(transition->LastDirection(), -1) << "down for a better place";
    EXPECT_TRUE(transition->GetObject().ActiveSelf());
    EXPECT_EQ(listing->PlayerEntry()->rankLabel->GetText(), "4.");
    // One second in, the label must have left 7 without having reached 4, which proves a gradual
    // count and not a single switch.
    loop.RunFor(1.0);
    const std::string midway = leaving->rankLabel->GetText();
    EXPECT_NE(midway, "7.");
    EXPECT_NE(midway, "4.");
    loop.RunFor(0.6);
    ASSERT_NE(listing->LeavingEntry(), nullptr) << "still there at 1.6 s";
    // The row still exists but its height is already below full scale, so the shrinking comes
    // before the removal.
    EXPECT_LT(leaving->GetObject().GetTransform().LocalScale().y, 1.0);
    // Brings the total to 2.1 s, past the end of both the leaving row and the sweep.
    loop.RunFor(0.5);
    EXPECT_EQ(listing->LeavingEntry(), nullptr) << "gone after 1.7 s";
    EXPECT_FALSE(transition->GetObject().ActiveSelf()) << "the sweep ends after 2 s";

    // From rank 4 to 9 the number grows, so the direction turns positive.
    listing->UpdateLeaderBoard({}, Users(12, 9));
    loop.RunFrame();
    EXPECT_EQ(transition->LastDirection(), 1) << "up for a worse place";
}

TEST_F(ListingTest, APlayerMissingFromTheNextUsersLeavesWithoutTheSweep) {
    listing->UpdateLeaderBoard({}, Users(12, 5));
    loop.RunFrame();
    listing->UpdateLeaderBoard({}, Users(12, 0));
    loop.RunFrame();
    EXPECT_EQ(listing->LeavingEntry(), nullptr);
    // The fixture is new for each test, so 0 means that neither the first listing of the player
    // nor the player's disappearance started a sweep.
    EXPECT_EQ(transition->LastDirection(), 0);
    EXPECT_EQ(listing->PlayerEntry(), nullptr);
}

}  // namespace
}  // namespace myrudevavleaguelistingtest
