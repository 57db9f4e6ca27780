// The clubs feature: its member order, the persisted club keys, the message list, the random
// join's delay, the join, leave and purchase-sharing flows, the settings answer and the load.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/feature/Teaser.h"
#include "features/social/clubs/ClubsFixture.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/LocalStorage.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Object.h"

namespace clubstest {
namespace {

using Clubs::Feature;
using Clubs::Member;
using foundation::LocalStorage;

// Adds a bulk answerer, the ordered member ids and a minimal product to the fixture. A test sets a
// state with Take, calls the feature or a request, answers it and reads the feature, the popups or
// the sent bodies.
class ClubsFeatureTest : public ClubsTest {
protected:
    // Answers the exchanges in flight in order: the avatar loads with nothing, the others with
    // the answers given, then with an empty "data".
    void AnswerAll(const std::vector<std::pair<std::string, int>>& answers) {
        // Counts the prepared answers used so far. Avatar loads use none, so a test lists answers
        // for its own requests alone.
        std::size_t next = 0;
        // The queue is looked at again after each answer, so a request sent because of one, such
        // as the settings/set after a settings/get, is answered in the same call.
        while (!pending.empty()) {
            // `sent` keeps the answered exchanges while `pending` loses them from the front, so
            // the oldest open one stands at the difference: with 5 sent and 2 pending it is index
            // 3.
            const std::size_t index = sent.size() - pending.size();
            if (Path(index) == "users/avatar-data/get") {
                AnswerJson(R"({"status": 200, "avatarData": []})");
            } else {
                if (next < answers.size()) {
                    AnswerJson(answers[next].first, answers[next].second);
                    ++next;
                } else {
                    // Requests beyond the list succeed with empty data, so AnswerAll({}) just
                    // empties the queue after a Take.
                    AnswerJson(DataAnswer("{}"));
                }
            }
            loop.RunFrames(3);
        }
    }
    std::vector<std::string> MemberIds() const {
        std::vector<std::string> ids;
        for (const auto& m : feature->ClubMembers()) {
            ids.push_back(m->userId);
        }
        return ids;
    }
    static platform::device::StoreProduct Product(const std::string& transactionId) {
        platform::device::StoreProduct product;
        product.transactionId = transactionId;
        return product;
    }
};

// The two contributors share a lastActive and come out as Users lists them, best-2 first, not as
// bestContributors names them. The others go by activity, 5 minutes before 1 hour before 2 days.
// The request stays last although its activity a minute ago is newer than m-5m's.
TEST_F(ClubsFeatureTest, MembersComeLeaderContributorsConfirmedByActivityThenRequests) {
    const std::string users = "[" + MemberJson("m-1h", 0, 1, Now - 3600) + "," +
                              MemberJson("req", 1, 1) + "," + MemberJson("best-2", 0, 1) + "," +
                              MemberJson("m-5m", 0, 1, Now - 300) + "," + MemberJson("gone", 4, 1) +
                              "," + MemberJson("lead", 0, 0) + "," + MemberJson("best-1", 0, 1) +
                              "," + MemberJson("m-2d", 0, 1, Now - 2 * 86400) + "]";
    Take(StateJson(0, "a", users,
                   R"("Challenge": {"bestContributors": ["best-1", "best-2"], "tasks": []})"));
    EXPECT_EQ(MemberIds(), (std::vector<std::string>{"lead", "best-2", "best-1", "m-5m", "m-1h",
                                                     "m-2d", "req"}));
    // The status 4 member is left out of the ordered list, yet the lookup by id still finds it
    // after a whole state.
    ASSERT_NE(feature->GetClubMember("gone"), nullptr);
    EXPECT_EQ(feature->RequestingMembers().size(), 1u);
    EXPECT_FALSE(Logged("has more than 1 leader"));

    // Both are confirmed with role 0. The first one listed stays and the second is dropped from
    // the ordered list, not shown as a plain member.
    Take(StateJson(0, "a", "[" + MemberJson("l-1", 0, 0) + "," + MemberJson("l-2", 0, 0) + "]"));
    EXPECT_EQ(MemberIds(), std::vector<std::string>{"l-1"});
    EXPECT_TRUE(Logged("Club 'a' has more than 1 leader!"));
}

TEST_F(ClubsFeatureTest, OnlineMeansActiveLessThanTheOffsetAgo) {
    Take(StateJson(0, "a"));
    struct Case {
        std::int64_t ago;
        Member::OnlineStatus state;
    };
    // The state's userActiveOffset is 600 and the bound is exclusive: 599 seconds ago is online,
    // exactly 600 is offline. A lastActive 30 seconds ahead of the server time counts as online.
    const Case cases[] = {{0, Member::OnlineStatus::Online},
                          {599, Member::OnlineStatus::Online},
                          {600, Member::OnlineStatus::Offline},
                          {601, Member::OnlineStatus::Offline},
                          {-30, Member::OnlineStatus::Online}};
    for (const auto& c : cases) {
        Member member;
        member.lastActive = Now - c.ago;
        EXPECT_EQ(member.OnlineState(), c.state) << c.ago;
    }
}

TEST_F(ClubsFeatureTest, AChangeOfClubRestartsTheCelebrationsAndLeavingForgetsTheClub) {
    Take(StateJson(0, "a"));
    EXPECT_EQ(Feature::LastClubUuid(), "a");
    // Stands for celebrations already shown in club 'a'; the steps show which states keep these
    // numbers and which clear them.
    Feature::SetLastLevel(3);
    Feature::SetLastRank(2);
    struct Step {
        std::string state;
        std::optional<std::string> uuid;
        std::optional<int> level;
        std::optional<int> rank;
    };
    // The steps build on each other: the same club again keeps level 3 and rank 2, and another
    // club clears both. By the third row they are empty already, so what it adds is the forgotten
    // uuid.
    const Step steps[] = {
        {StateJson(0, "a"), "a", 3, 2},
        {StateJson(0, "b"), "b", std::nullopt, std::nullopt},
        {StateJson(2), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& step : steps) {
        Take(step.state);
        EXPECT_EQ(Feature::LastClubUuid(), step.uuid) << step.state;
        EXPECT_EQ(Feature::LastLevel(), step.level) << step.state;
        EXPECT_EQ(Feature::LastRank(), step.rank) << step.state;
        EXPECT_EQ(feature->UUID(), step.uuid);
    }
}

TEST_F(ClubsFeatureTest, AMessageAddedAgainMovesToTheEndAndReadMarksRaiseOneEvent) {
    Take(StateJson(0, "a"));
    int changes = 0;
    auto s = feature->MessagesChanged.SubscribeScoped([&](const auto&) { ++changes; });
    // 1, 2 and 3 are appended, the second 2 leaves its old place and gives 1, 3, 2, and the third
    // 2 is at the end already. Each of the five calls still raises MessagesChanged, hence the 5
    // below.
    for (int id : {1, 2, 3, 2, 2}) {
        Clubs::Message message;
        message.messageId = id;
        message.isNew = true;
        feature->AddMessage(message);
    }
    std::vector<int> ids;
    const auto messages = feature->Messages();
    for (const auto& m : *messages) {
        ids.push_back(m.messageId);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(feature->HasNewMessages());
    // No frame has run since the adds, so an Updated they left for the next frame has to merge
    // with that of the read mark.
    updatedCount = 0;
    feature->MarkMessagesAsRead();
    loop.RunFrame();
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(updatedCount, 1);
    EXPECT_FALSE(feature->HasNewMessages());
    // With nothing new left the call still raises MessagesChanged, so a subscriber has to bear an
    // event that changes nothing.
    feature->MarkMessagesAsRead();
    EXPECT_EQ(changes, 7);
}

// The taps fall at 0 and 2 seconds. At 3.9 nothing is sent, at 4.1 the first join is out and just
// after 6 the second, so the second tap neither cancels nor restarts the first one's wait.
TEST_F(ClubsFeatureTest, EachRandomJoinTapSendsItsJoinFourSecondsLater) {
    Take(StateJson(2));
    feature->JoinClub();
    loop.RunFor(2.0);
    feature->JoinClub();
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].NotificationType, Clubs::NotificationType::Wait);
    EXPECT_FALSE(popups[0].AllowNonCallbackClosing);
    loop.RunFor(1.9);
    EXPECT_TRUE(SentTo("clubs/club/join").empty());
    loop.RunFor(0.2);
    ASSERT_EQ(SentTo("clubs/club/join").size(), 1u);
    // The first join fails while the second is still waiting, and that must not keep the second
    // from being sent.
    AnswerAll({{R"({"status": 400, "errors": [{"code": 421, "message": "none"}]})", 200}});
    loop.RunFor(2.0);
    const auto joins = SentTo("clubs/club/join");
    ASSERT_EQ(joins.size(), 2u);
    for (const auto& body : joins) {
        EXPECT_TRUE(body["autoJoin"].AsBool());
        EXPECT_FALSE(body["skipAutoCreate"].AsBool());  // level 12, founding from 10
    }
    // The feature asks the level service on demand, so changing the field is enough. Level 9 is
    // below the state's clubCreateLevelMin of 10, which turns skipAutoCreate on.
    level = 9;
    feature->JoinClub();
    loop.RunFor(4.1);
    EXPECT_TRUE(SentTo("clubs/club/join").back()["skipAutoCreate"].AsBool());
}

// The popup follows from the answer: player status 1 and 0 of the returned state have a line each,
// status 3 has none. Error code 421 has its own popup, while the other code and the HTTP failure
// show nothing.
TEST_F(ClubsFeatureTest, AJoinAnswerShowsWhatBecameOfThePlayer) {
    struct Case {
        const char* name;
        std::string answer;
        int status;
        std::vector<std::string> popups;
    };
    const Case cases[] = {
        {"requested", DataAnswer(StateJson(1)), 200, {"clubs.popup_notification_request_sent"}},
        {"confirmed", DataAnswer(StateJson(0, "a")), 200, {"clubs.popup_notification_joined"}},
        {"refused", DataAnswer(StateJson(3)), 200, {}},
        {"none found",
         R"({"status": 400, "errors": [{"code": 421, "message": "x"}]})",
         200,
         {"clubs.search_no_club_found"}},
        {"other error", R"({"status": 400, "errors": [{"code": 17, "message": "x"}]})", 200, {}},
        {"http failure", R"({"status": 500})", 500, {}},
    };
    for (const auto& c : cases) {
        // Puts the player back in no club, since the confirmed case leaves them in club 'a'. The
        // popups are cleared after it, so that none from the state itself counts.
        Take(StateJson(2));
        popups.clear();
        Clubs::Club club;
        club.clubId = "c-a";
        // A join of a named club has no four-second wait: AnswerAll runs just a few frames, so the
        // request has to be out by then.
        feature->JoinClub(club);
        AnswerAll({{c.answer, c.status}});
        EXPECT_EQ(PopupMessages(), c.popups) << c.name;
        EXPECT_EQ(SentTo("clubs/club/join").back()["clubId"].AsString(), "c-a");
    }
}

// In these cases the role decides between leaving and deleting in the question, and the member
// count decides the leader's second button and the closing line. A sole leader closes the club; a
// leader of two leaves it and gets the assign button in place of cancel.
TEST_F(ClubsFeatureTest, LeavingAsksByRoleAndMemberCountAndTellsWhatHappened) {
    struct Case {
        const char* name;
        std::string users;
        std::string title;
        std::string decline;
        std::string result;
    };
    const Case cases[] = {
        {"member", "[" + MemberJson("lead", 0, 0) + "," + MemberJson(Me, 0, 1) + "]",
         "clubs.popup_question_title_leave_club", "clubs.popup_button_cancel",
         "clubs.popup_notification_left_club"},
        {"last leader", "[" + MemberJson(Me, 0, 0) + "]", "clubs.popup_question_title_delete_club",
         "clubs.popup_button_cancel", "clubs.popup_notification_closed"},
        {"leader of many", "[" + MemberJson(Me, 0, 0) + "," + MemberJson("m", 0, 1) + "]",
         "clubs.popup_question_title_delete_club", "clubs.popup_button_assign_boss",
         "clubs.popup_notification_left_club"},
    };
    for (const auto& c : cases) {
        Take(StateJson(0, "a", c.users));
        AnswerAll({});
        popups.clear();
        feature->LeaveClub(false);
        ASSERT_EQ(popups.size(), 1u) << c.name;
        EXPECT_EQ(popups[0].TitleSlug, c.title) << c.name;
        EXPECT_EQ(popups[0].DeclineButtonTranslationSlug, c.decline) << c.name;
        EXPECT_EQ(popups[0].ClubCard != nullptr, std::string(c.name) == "member") << c.name;
        const auto leavesBefore = SentTo("clubs/club/leave").size();
        // Declining first shows that it sends no leave. The callbacks are plain functions in the
        // recorded popup, so confirming can still be tried on the same question.
        popups[0].DeclineCallback();
        EXPECT_EQ(SentTo("clubs/club/leave").size(), leavesBefore) << c.name;
        popups[0].ConfirmCallback();
        ASSERT_EQ(SentTo("clubs/club/leave").size(), leavesBefore + 1) << c.name;
        AnswerAll({{DataAnswer(StateJson(2)), 200}});
        EXPECT_EQ(popups.back().Message, c.result) << c.name;
        EXPECT_FALSE(feature->IsUserInClub());
    }
    // True skips the question and sends the leave at once, even though the player is in no club
    // any more. Three confirmed leaves and this one make 4.
    feature->LeaveClub(true);
    EXPECT_EQ(SentTo("clubs/club/leave").size(), 4u);
}

TEST_F(ClubsFeatureTest, APurchaseIsSharedByTheRememberedChoiceOrByThePlayersAnswer) {
    feature->OnPaymentSuccess(Product("t-0"));
    EXPECT_TRUE(popups.empty());  // in no club

    Take(StateJson(0, "a"));
    AnswerAll({});
    struct Case {
        const char* name;
        bool allow;
        bool tick;
        int anonymize;
        std::optional<bool> remembered;
    };
    // Allowing gives anonymize 0, denying 1. A choice is stored only when the box was ticked, and
    // the row that does so has to be last, for a stored choice ends the asking.
    const Case cases[] = {
        {"allow", true, false, 0, std::nullopt},
        {"deny", false, false, 1, std::nullopt},
        {"deny and remember", false, true, 1, true},
    };
    for (const auto& c : cases) {
        popups.clear();
        feature->OnPaymentSuccess(Product(std::string("t-") + c.name));
        ASSERT_EQ(popups.size(), 1u) << c.name;
        const auto& popup = popups[0];
        EXPECT_EQ(popup.TitleSlug, "clubs.coin_share_title");
        EXPECT_EQ(popup.CheckboxTranslationSlug, "clubs.coin_share_remember");
        // The tick has to come before the answer, which sends the post with the box as it stands.
        if (c.tick) {
            popup.CheckboxCallback(true);
        }
        (c.allow ? popup.ConfirmCallback : popup.DeclineCallback)();
        const auto post = SentTo("clubs/user/message/purchase/post").back();
        EXPECT_EQ(post["transactionId"].AsString(), std::string("t-") + c.name);
        EXPECT_EQ(post["anonymize"].AsInt64(), c.anonymize) << c.name;
        EXPECT_EQ(post["remember"].AsBool(), c.tick) << c.name;
        EXPECT_EQ(Feature::AnonymizePayments(), c.remembered) << c.name;
        // The second answer is for the settings/set that the ticked case sends as well; the other
        // cases leave it unused.
        AnswerAll({{DataAnswer("{}"), 200}, {DataAnswer("{}"), 200}});
    }
    const auto settings = SentTo("clubs/user/settings/set");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]["purchaseAnonymize"].AsInt64(), 1);

    // The remembered denial now answers for the player: no popup, anonymize 1, and remember true
    // although no box was ticked for this purchase.
    popups.clear();
    feature->OnPaymentSuccess(Product("t-later"));
    EXPECT_TRUE(popups.empty());
    const auto post = SentTo("clubs/user/message/purchase/post").back();
    EXPECT_EQ(post["transactionId"].AsString(), "t-later");
    EXPECT_EQ(post["anonymize"].AsInt64(), 1);
    EXPECT_TRUE(post["remember"].AsBool());
}

TEST_F(ClubsFeatureTest, MessagePagesReplaceOrPutOlderMessagesInFront) {
    struct Case {
        const char* name;
        bool add;
        std::string page;
        std::vector<int> ids;
    };
    // The list holds 8 and 9 beforehand. With add the page goes in front, giving 1, 2, 8, 9, and
    // an empty page changes nothing. Without add the page takes the list's place, so an empty one
    // clears it.
    const Case cases[] = {
        {"replace", false, R"([{"messageId": 1}])", {1}},
        {"replace with none", false, "[]", {}},
        {"older in front", true, R"([{"messageId": 1}, {"messageId": 2}])", {1, 2, 8, 9}},
        {"nothing older", true, "[]", {8, 9}},
    };
    for (const auto& c : cases) {
        Take(StateJson(0, "a", "[]"));
        for (int id : {8, 9}) {
            Clubs::Message message;
            message.messageId = id;
            feature->AddMessage(message);
        }
        std::make_shared<Clubs::GetMessagesRequest>(Now, c.add)->Request();
        const auto body = SentTo("clubs/user/messages/get").back();
        EXPECT_EQ(body["createdBefore"].AsInt64(), Now);
        EXPECT_EQ(body["limit"].AsInt64(), 20);
        EXPECT_FALSE(body.Has("typeFilters"));
        AnswerAll({{DataAnswer(c.page), 200}});
        std::vector<int> ids;
        const auto messages = feature->Messages();
        for (const auto& m : *messages) {
            ids.push_back(m.messageId);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    // The filter key is sent when a list is given; the requests above have to leave it out.
    std::make_shared<Clubs::GetMessagesRequest>(Now, true, std::vector<std::string>{"system"})
        ->Request();
    EXPECT_EQ(SentTo("clubs/user/messages/get").back()["typeFilters"].At(0).AsString(), "system");
}

TEST_F(ClubsFeatureTest, ARefuseKeepsTheOrderedListWithoutTheNamedMember) {
    const std::string users = "[" + MemberJson("m-old", 0, 1, Now - 900) + "," +
                              MemberJson("req", 1, 1) + "," + MemberJson("gone", 4, 1) + "," +
                              MemberJson(Me, 0, 0) + "," + MemberJson("m-new", 0, 1, Now - 10) +
                              "]";
    Take(StateJson(0, "a", users));
    std::make_shared<Clubs::MemberRefuseRequest>("req")->Request();
    EXPECT_EQ(SentTo("clubs/club/member/refuse").back()["userId"].AsString(), "req");
    // The answer is the single member record, now with status 3. The new list is made from the
    // ordered one, so the status 4 member, never part of that, is lost to the lookup as well.
    AnswerAll({{DataAnswer(MemberJson("req", 3, 1)), 200}});
    EXPECT_EQ(MemberIds(), (std::vector<std::string>{Me, "m-new", "m-old"}));
    EXPECT_EQ(feature->GetClubMember("gone"), nullptr);  // not in the ordered list
    EXPECT_EQ(popups.back().Message, "clubs.popup_notification_user_kicked");

    std::make_shared<Clubs::MemberConfirmRequest>("m-old")->Request();
    // The answer replaces m-old's record and the list is ordered again: active at Now, m-old
    // passes m-new, last active 10 seconds earlier.
    AnswerAll({{DataAnswer(MemberJson("m-old", 0, 1, Now)), 200}});
    EXPECT_EQ(MemberIds(), (std::vector<std::string>{Me, "m-old", "m-new"}));

    // A member who is no leader sends no user id and gets the error line.
    Take(StateJson(0, "a", "[" + MemberJson("lead", 0, 0) + "," + MemberJson(Me) + "]"));
    std::make_shared<Clubs::MemberConfirmRequest>("x")->Request();
    EXPECT_FALSE(SentTo("clubs/club/member/confirm").back().Has("userId"));
    EXPECT_TRUE(Logged("Only the Club Leader can accept new Members!"));
}

TEST_F(ClubsFeatureTest, TaskAndVaultAnswersChangeOnlyWhatTheChallengeHolds) {
    Take(StateJson(0, "a", "[]",
                   R"("Challenge": {"tasks": [{"taskId": 1, "status": 2}, {"taskId": 2}],
                      "vault": {"symbolTotal": 4}})"));
    // Keeps the task object from before the answer. The feature has to put a new object in its
    // place and not write into this one, or both statuses below would be the same.
    const auto held = feature->Challenge()->tasks[0];
    std::make_shared<Clubs::CollectTaskRewardRequest>(1)->Request();
    AnswerAll({{DataAnswer(R"({"taskId": 1, "status": 3})"), 200}});
    EXPECT_EQ(feature->Challenge()->tasks[0]->status, Clubs::Task::TaskStatus::Collected);
    EXPECT_EQ(held->status, Clubs::Task::TaskStatus::Collectable);  // a view's copy stays valid
    std::make_shared<Clubs::CollectTaskRewardRequest>(7)->Request();
    AnswerAll({{DataAnswer(R"({"taskId": 7, "status": 3})"), 200}});
    EXPECT_EQ(feature->Challenge()->tasks.size(), 2u);
    EXPECT_EQ(feature->Challenge()->GetTaskById(7), nullptr);

    std::make_shared<Clubs::VaultUnlockRequest>(75)->Request();
    EXPECT_EQ(SentTo("clubs/user/vault/unlock").back()["unlockJokerPrice"].AsInt64(), 75);
    AnswerAll({{DataAnswer(R"({"status": 1, "symbolTotal": 4})"), 200}});
    EXPECT_EQ(feature->Challenge()->vault->status, Clubs::Vault::VaultStatus::Unlocked);

    // In no club there is no challenge to update, and a vault answer has to leave it that way.
    Take(StateJson(2));
    std::make_shared<Clubs::VaultCollectRequest>()->Request();
    AnswerAll({{DataAnswer(R"({"status": 2})"), 200}});
    EXPECT_EQ(feature->Challenge(), nullptr);
    std::make_shared<Clubs::CollectRudevavRequest>()->Request();
    AnswerAll({{DataAnswer(R"({"Rudevav": {"amount": 5}})"), 200}});
    ASSERT_NE(feature->ClubRudevav(), nullptr);
    EXPECT_EQ(feature->ClubRudevav()->amount, 5);
}

TEST_F(ClubsFeatureTest, TheSettingsAnswerTakesTrueFalseOneAndZeroAndKeepsTheChoiceOtherwise) {
    struct Case {
        const char* data;
        std::optional<bool> stored;
        bool sendsSet;
    };
    // An absent value reads as false, and an accepted one is stored and sent back as 1 or 0. Text
    // and the number 2 are no choice: the stored one stays and nothing is sent.
    const Case cases[] = {
        {R"({"purchaseAnonymize": true})", true, true},
        {R"({"purchaseAnonymize": 1})", true, true},
        {R"({"purchaseAnonymize": 0})", false, true},
        {R"({"purchaseAnonymize": false})", false, true},
        {R"({})", false, true},
        {R"({"purchaseAnonymize": "yes"})", true, false},
        {R"({"purchaseAnonymize": 2})", true, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a stored yes, so a kept choice reads as true and an accepted false
        // shows as a change.
        LocalStorage::SetPlayerPref(Feature::AnonymizePaymentsKey, 1);
        const auto setsBefore = SentTo("clubs/user/settings/set").size();
        std::make_shared<Clubs::GetUserSettingsRequest>()->Request();
        AnswerAll({{DataAnswer(c.data), 200}});
        EXPECT_EQ(Feature::AnonymizePayments(), c.stored) << c.data;
        const auto sets = SentTo("clubs/user/settings/set");
        ASSERT_EQ(sets.size(), setsBefore + (c.sendsSet ? 1 : 0)) << c.data;
        if (c.sendsSet) {
            EXPECT_EQ(sets.back()["purchaseAnonymize"].AsInt64(), *c.stored ? 1 : 0) << c.data;
        }
        EXPECT_EQ(Logged("is no choice, the stored one is kept"), !c.sendsSet) << c.data;
        // Without this a line logged by one case would satisfy the check of the next.
        lines.clear();
    }
}

TEST_F(ClubsFeatureTest, TheLoadAsksForSettingsOnlyWithAStoredChoiceAndNeedsStateAndOptions) {
    struct Case {
        const char* name;
        bool stored;
        int stateStatus;
        bool loaded;
    };
    const Case cases[] = {
        {"plain", false, 200, true},
        {"with a choice", true, 200, true},
        {"state fails", false, 500, false},
    };
    for (const auto& c : cases) {
        // Each case needs a feature that has not loaded yet, so a new one takes over the pointer.
        // `sent` and `pending` are emptied together because AnswerAll works out its index from
        // both sizes.
        platform::engine::Object::Destroy(feature->GetObject());
        loop.RunFrame();
        sent.clear();
        pending.clear();
        if (c.stored) {
            LocalStorage::SetPlayerPref(Feature::AnonymizePaymentsKey, 0);
        } else {
            LocalStorage::SetPlayerPref(Feature::AnonymizePaymentsKey, std::string());
        }
        feature = &Scene().CreateObject("Clubs").AddComponent<Feature>();
        feature->featureName = "clubs";
        loop.RunFrame();
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(5);
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            paths.push_back(Path(i));
        }
        // Nothing has been answered yet, so the requests go out side by side and none waits for
        // another. The answers below are listed in the same order.
        std::vector<std::string> expected{"clubs/user/get", "clubs/club/options/get"};
        if (c.stored) {
            expected.emplace_back("clubs/user/settings/get");
        }
        EXPECT_EQ(paths, expected) << c.name;
        std::vector<std::pair<std::string, int>> answers{
            {c.stateStatus == 200 ? DataAnswer(StateJson(2)) : R"({"status": 500})", c.stateStatus},
            {DataAnswer(R"({"Logos": ["l1"], "Locales": ["en_GB"]})"), 200}};
        if (c.stored) {
            answers.push_back({DataAnswer(R"({"purchaseAnonymize": 0})"), 200});
            answers.push_back({DataAnswer("{}"), 200});
        }
        AnswerAll(answers);
        loop.RunFrames(5);
        // A failed state leaves the feature unloaded and without a player, yet the options answer
        // is still taken and fills the logos.
        EXPECT_EQ(feature->IsLoaded(), c.loaded) << c.name;
        EXPECT_EQ(feature->AvailableLogos(), std::vector<std::string>{"l1"}) << c.name;
        EXPECT_EQ(feature->Me() != nullptr, c.stateStatus == 200) << c.name;
    }
    struct Teaser {
        std::optional<core::feature::TeaserList> list;
        const char* address;
    };
    // The feature at hand is the last case's, whose load failed; its teasers are there all the
    // same.
    for (const auto& t : {Teaser{feature->GetBarTeaser(), "clubs/teaser/Bar Teaser"},
                          Teaser{feature->GetFeatureTeaser(), "clubs/teaser/Feature Teaser"}}) {
        ASSERT_TRUE(t.list && t.list->size() == 1u) << t.address;
        EXPECT_EQ(t.list->front()->AssetAddress(), t.address);
    }
}

}  // namespace
}  // namespace clubstest
