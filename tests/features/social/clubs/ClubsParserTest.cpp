// The "_user_clubs" pushes: each event's change of the state, Updated once per frame, records
// left out, payloads that are no object, the banned player's reload and the crash trail.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "features/social/clubs/ClubsFixture.h"
#include "foundation/Log.h"

namespace clubstest {
namespace {

// Each test gets a new fixture, so each starts from the state loaded in the constructor: club "a"
// with two members, one challenge task, a vault and a Rudevav record.
class ClubsParserTest : public ClubsTest {
protected:
    ClubsParserTest() {
        Take(StateJson(0, "a", "[" + MemberJson("lead", 0, 0) + "," + MemberJson(Me) + "]",
                       R"("Challenge": {"taskTotal": 2, "bestContributors": ["lead"],
                          "tasks": [{"taskId": 1, "status": 1, "progress": 3}],
                          "vault": {"symbolTotal": 4}},
                          "Rudevav": {"amount": 10, "minBetAmount": 500, "game": "g",
                          "openWin": {"winner": "lead"}})"));
        // Drops whatever loading counted, so that tests see just the Updated calls their pushes
        // cause.
        updatedCount = 0;
    }
    // Walks the whole list because GetClubMember gives a single member and could not show an id
    // listed twice.
    std::size_t MembersNamed(const std::string& id) const {
        std::size_t count = 0;
        for (const auto& m : feature->ClubMembers()) {
            count += m->userId == id ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ClubsParserTest, EachEventChangesItsPartOfTheState) {
    struct Case {
        const char* payload;
        std::function<bool(const Clubs::Feature&)> changed;
    };
    const Case cases[] = {
        {R"({"event": "challenge-created", "challenge": {"taskTotal": 9}})",
         [](const auto& f) { return f.Challenge()->taskTotal == 9; }},
        {R"({"event": "challenge-task-progress", "challenge": {"bestContributors": ["x"]},
             "task": {"taskId": 1, "progress": 8}})",
         [](const auto& f) {
             // One push changes two places: the progress of task 1 goes from 3 to 8, and the
             // contributors go from "lead" to "x".
             return f.Challenge()->tasks[0]->progress == 8 &&
                    f.Challenge()->bestContributors == std::vector<std::string>{"x"};
         }},
        {R"({"event": "challenge-vault-updated", "challenge": {"vault": {"symbolTotal": 6}}})",
         [](const auto& f) { return f.Challenge()->vault->TotalKeys() == 6; }},
        {R"({"event": "message-new", "message": {"messageId": 5, "text": "hi"}})",
         [](const auto& f) { return f.Messages()->back().messageId == 5; }},
        {R"({"event": "user-joined", "user": {"userId": "new", "status": 0}})",
         [](const auto& f) { return f.GetClubMember("new") != nullptr; }},
        {R"({"event": "user-left", "user": {"userId": "lead"}})",
         [](const auto& f) { return f.GetClubMember("lead") == nullptr; }},
        {R"({"event": "user-updated", "user": {"userId": "lead", "status": 0, "role": 1,
             "lastActive": 5}})",
         [](const auto& f) {
             return f.GetClubMember("lead")->role == Clubs::Member::UserRole::Member;
         }},
        {R"({"event": "user-dismissed", "data": {"User": {"userId": "u-me", "status": 4}}})",
         [](const auto& f) {
             // This event carries its user under data.User. The id is the player's own, so the
             // club goes along with the status.
             return f.MyStatus() == Clubs::Member::UserStatus::Dismissed && !f.MyClub();
         }},
        {R"({"event": "club-updated", "club": {"uuid": "a", "name": "Renamed"}})",
         [](const auto& f) { return f.MyClub()->name == "Renamed"; }},
        {R"({"event": "club-rank-achieved", "club": {"uuid": "a", "rank": 3},
             "rankPath": [{"rank": 3, "levelMin": 1}]})",
         [](const auto& f) { return f.MyClub()->rank == 3 && f.AllRanks().size() == 2; }},
        {R"({"event": "club-level-progress", "club": {"rankProgress": 150, "rankLevelProgress": 40}})",
         [](const auto& f) {
             // Pushed percentages become fractions: 40 gives 0.4, while 150 is held at 1.0 instead
             // of 1.5.
             return f.MyClub()->RankProgress() == 1.0f &&
                    std::abs(f.MyClub()->RankLevelProgress() - 0.4f) < 1e-6f;
         }},
        {R"({"event": "rudevav-started", "rudevav": {"amount": 99}})",
         [](const auto& f) {
             // A start replaces the whole record: the push names no game, so the loaded "g" must
             // not survive.
             return f.ClubRudevav()->amount == 99 && f.ClubRudevav()->gameSlug.empty();
         }},
        {R"({"event": "rudevav-updated", "rudevav": {"amount": 70,
             "payout": {"userShares": [{"userId": "lead", "chipAmount": 4}]}}})",
         [](const auto& f) {
             // An update merges instead: the amount goes from 10 to 70, while game, minimum bet
             // and openWin, absent from the push, keep their loaded values.
             const auto& r = *f.ClubRudevav();
             return r.amount == 70 && r.payout.userShares.size() == 1 && r.gameSlug == "g" &&
                    r.minBetAmount == 500 && r.openWin && r.openWin->winner == "lead";
         }},
    };
    for (const auto& c : cases) {
        // Reloads for each row because rows remove what later ones need: after "user-left" there
        // is no "lead" to update, and after "user-dismissed" no club to rename.
        Take(StateJson(0, "a", "[" + MemberJson("lead", 0, 0) + "," + MemberJson(Me) + "]",
                       R"("Challenge": {"taskTotal": 2, "bestContributors": ["lead"],
                          "tasks": [{"taskId": 1, "status": 1, "progress": 3}],
                          "vault": {"symbolTotal": 4}},
                          "Rudevav": {"amount": 10, "minBetAmount": 500, "game": "g",
                          "openWin": {"winner": "lead"}})"));
        updatedCount = 0;
        Push(c.payload);
        // The repeat comes before the frame, so two pushes must still give one Updated. It also
        // shows that applying an event twice keeps the expected result.
        Push(c.payload);
        loop.RunFrame();
        EXPECT_TRUE(c.changed(*feature)) << c.payload;
        EXPECT_EQ(updatedCount, 1) << c.payload;
    }
}

TEST_F(ClubsParserTest, PushesWithoutTheirRecordChangeNothingButMarkDirty) {
    // Records can be absent, null, a number, or name a task (99) the state does not hold. In the
    // third payload the contributors are valid, yet must stay "lead" because the task is missing.
    const char* payloads[] = {
        R"({"event": "user-dismissed"})",
        R"({"event": "challenge-created"})",
        R"({"event": "challenge-task-progress", "challenge": {"bestContributors": ["x"]}})",
        R"({"event": "challenge-task-progress", "task": {"taskId": 99, "progress": 1}})",
        R"({"event": "club-updated", "club": null})",
        R"({"event": "rudevav-updated"})",
        R"({"event": "user-joined", "user": 5})",
    };
    // The state is not reloaded between rows, so a payload that wrongly changes something can fail
    // later rows too; look at the first failure.
    for (const char* payload : payloads) {
        updatedCount = 0;
        Push(payload);
        loop.RunFrame();
        EXPECT_EQ(feature->MyStatus(), Clubs::Member::UserStatus::Confirmed) << payload;
        EXPECT_EQ(feature->Challenge()->bestContributors, std::vector<std::string>{"lead"});
        EXPECT_EQ(feature->Challenge()->taskTotal, 2);
        EXPECT_EQ(feature->MyClub()->name, "Club a");
        EXPECT_EQ(feature->ClubRudevav()->amount, 10);
        EXPECT_EQ(feature->ClubMembers().size(), 2u);
        EXPECT_EQ(updatedCount, 1) << payload;
    }
}

TEST_F(ClubsParserTest, BadPayloadsAreDroppedAndUnknownEventsLogged) {
    struct Case {
        const char* payload;
        const char* line;
        int updates;
    };
    // The first two payloads are valid JSON, a number and a quoted string, so they are refused for
    // their type, not their syntax. An object without an event counts as an unknown event with an
    // empty name, hence the empty brackets.
    const Case cases[] = {
        {R"(5)", "Clubs push dropped: its payload is no object", 0},
        {R"("not json")", "Clubs push dropped: its payload is no object", 0},
        {R"({"event": "no-such"})", "Clubs socket message not handled! (no-such)", 1},
        {R"({})", "Clubs socket message not handled! ()", 1},
        {R"({"event": "purchase-message-request", "transactionId": "t-1"})",
         "'purchase-message-request' not implemented!", 1},
    };
    for (const auto& c : cases) {
        // Two rows expect the same line; without clearing, the second would pass on the first
        // one's log.
        lines.clear();
        updatedCount = 0;
        Push(c.payload);
        loop.RunFrame();
        EXPECT_TRUE(Logged(c.line)) << c.payload;
        EXPECT_EQ(updatedCount, c.updates) << c.payload;
    }
    lines.clear();
    Clubs::ClubsParser(platform::engine::Ref<Clubs::Feature>(feature))
        .ParseMessage(json::Value::Parse(R"({"s": "", "type": "clubs"})"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(ClubsParserTest, JoinRequestsAddAgainAndAPinnedMessageMovesToTheEnd) {
    Push(R"({"event": "user-join-request", "user": {"userId": "r", "status": 1}})");
    Push(R"({"event": "user-join-request", "user": {"userId": "r", "status": 1}})");
    // The same request pushed twice gives two entries. No frame is run first: the list changes at
    // the push, and it is Updated that waits for the frame.
    EXPECT_EQ(MembersNamed("r"), 2u);
    for (int id : {1, 2, 3}) {
        Push(R"({"event": "message-new", "message": {"messageId": )" + std::to_string(id) + "}}");
    }
    // Message 2 starts in the middle, so its move shows. The size of three rules out a second
    // copy.
    Push(R"({"event": "message-pin-status", "message": {"messageId": 2, "pinned": true}})");
    const auto messages = *feature->Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages.back().messageId, 2);
    EXPECT_TRUE(messages.back().pinned);
}

TEST_F(ClubsParserTest, ABannedPlayerReloadsOnlyForTheirOwnUpdate) {
    Take(StateJson(5));
    // Loading may send requests too, so this count separates later ones and is the index of the
    // next.
    const auto before = sent.size();
    Push(R"({"event": "user-updated", "user": {"userId": "lead", "status": 0}})");
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(feature->GetClubMember("lead"), nullptr);
    Push(R"({"event": "user-updated", "user": {"userId": "u-me", "status": 0}})");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(Path(before), "clubs/user/get");
    // The push said status 0, yet the player stays banned: the event asks for a reload and its own
    // user record is not applied.
    EXPECT_EQ(feature->Me()->status, Clubs::Member::UserStatus::Banned);
}

TEST_F(ClubsParserTest, TheTrailKeepsEventAndIdsButNotTheChatText) {
    std::vector<foundation::BreadcrumbMetadata> trail;
    // The hook outlives this test unless removed, and the lambda holds the local trail by
    // reference.
    foundation::Log::BreadcrumbTraceImpl =
        [&](const std::string& type, const std::optional<foundation::BreadcrumbMetadata>& data) {
            if (type == "Clubs push" && data) {
                trail.push_back(*data);
            }
        };
    Push(R"({"event": "message-new", "message": {"messageId": 8, "userId": "lead",
             "text": "my secret words"}})");
    Push(R"({"event": "purchase-message-request", "transactionId": "t-5"})");
    // Cleared ahead of the first ASSERT, which returns on failure and would leave the hook
    // pointing at a destroyed vector.
    foundation::Log::BreadcrumbTraceImpl = {};
    ASSERT_EQ(trail.size(), 2u);
    // Compares the whole record, so an extra field holding the text would fail. The trail keeps
    // its length instead: "my secret words" has 15 characters.
    EXPECT_EQ(trail[0], (foundation::BreadcrumbMetadata{{"event", "message-new"},
                                                        {"message.messageId", "8"},
                                                        {"message.userId", "lead"},
                                                        {"message.text.length", "15"}}));
    EXPECT_EQ(trail[1].at("transactionId"), "t-5");
    EXPECT_FALSE(Logged("my secret words"));
}

}  // namespace
}  // namespace clubstest
