// The mailbox feature on a manual clock: the start-up load, the socket events of both
// channels and what they change in the store, collects and deletes paired with their
// confirmations, and the acknowledgement's delay on staging and live servers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/MailboxSocket.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace mailboxtest {
namespace {

namespace Mailbox = features::social::Mailbox;
namespace json = foundation::json;
using Mailbox::ModifiedBy;
using Mailbox::Network::MailboxSocket;

// The title is "m" plus the id, so message 7 reads "m7". The meta block has no read time, so each
// message starts unread.
std::string Raw(int id, const std::string& type = "news") {
    return R"({"id": )" + std::to_string(id) + R"(, "messageType": "message", "type": ")" + type +
           R"(", "meta": {"sent": 1700000000000}, "template": {"headline": "{\"en\": [\"m)" +
           std::to_string(id) + R"(\"]}"}})";
}

class MailboxFeatureTest : public apitest::ApiTest {
protected:
    // Starts the feature but leaves its load unanswered, so a test chooses between success,
    // failure and no answer at all.
    MailboxFeatureTest() {
        Mailbox::Network::Controller::Services services;
        // Both services read the members when called, so a test can change draw and live between
        // two pushes.
        services.random = [this] { return draw; };
        services.isLive = [this] { return live; };
        Mailbox::Network::Controller::SetServices(std::move(services));
        feature =
            &loop.Scenes().ActiveScene().CreateObject("Mailbox").AddComponent<Mailbox::Feature>();
        feature->featureName = "mailbox";
        loop.RunFrame();
        feature->InitializeOnStartUpAsync().Forget();
        // From here the load is sent[0], and the first request a test makes itself is sent[1].
        loop.RunFrame();
        // Subscribed only after start-up, so the count starts with whatever the load's answer or a
        // push changes.
        updates = feature->Updated.SubscribeScoped([this](Mailbox::Feature&) { ++updatedCount; });
    }
    ~MailboxFeatureTest() override {
        // Ends the subscription first, since its handler writes to a member of this fixture.
        updates.Reset();
        Mailbox::Network::Controller::SetServices({});
    }

    // Answers the waiting request with the given array; the two frames let the feature take the
    // answer in before the test looks at the store.
    void Load(const std::string& messages) {
        AnswerJson(R"({"status": 200, "data": {"messages": )" + messages + "}}");
        loop.RunFrames(2);
    }
    // Hands the envelope straight to the socket's parser, so no connection is needed. The payload
    // is pasted in as raw JSON and may therefore be a string or null as well as an object.
    void Push(std::string_view key, const std::string& payload) {
        feature->Networking()->Socket().ParseMessage(
            key, json::Value::Parse(R"({"s": "", "type": "mailbox", "payload": )" + payload + "}"));
        loop.RunFrame();
    }
    void User(const std::string& payload) { Push(MailboxSocket::UserMailboxParserKey, payload); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& m : feature->Data().Messages()) {
            ids.push_back(m->Id);
        }
        return ids;
    }
    // Cuts the 25 characters of the base address, leaving for example "mailbox/get". A different
    // base address in the fixture would need a new number here.
    std::string PathOf(std::size_t i) const { return sent.at(i).url.substr(25); }
    json::Value BodyOf(std::size_t i) const { return json::Value::Parse(sent.at(i).body); }

    double draw = 0.5;
    bool live = false;
    Mailbox::Feature* feature = nullptr;
    int updatedCount = 0;
    platform::engine::Subscription updates;
};

TEST_F(MailboxFeatureTest, TheStartUpLoadFillsTheStoreOnce) {
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PathOf(0), "mailbox/get");
    EXPECT_TRUE(BodyOf(0).Has("sessionId"));
    Load("[" + Raw(1) + "," + Raw(2) + "]");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    // Two messages in one answer raise a single update, not one each.
    EXPECT_EQ(updatedCount, 1);
    EXPECT_TRUE(feature->NewMessageAvailable());
}

TEST_F(MailboxFeatureTest, AFailedLoadLeavesTheStoreToThePushes) {
    // The error stands both in the body and as the HTTP status. The push that follows must still
    // be stored, so a failed load does not block the socket.
    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})", 500);
    loop.RunFrames(2);
    EXPECT_TRUE(feature->Data().Messages().empty());
    User(R"({"event": "message-received", "message": )" + Raw(9) + "}");
    EXPECT_EQ(Ids(), (std::vector<int>{9}));
}

// The load is never answered here, so the store holds only what the loop puts there.
TEST_F(MailboxFeatureTest, EachEventChangesTheStoreAsItsTableSays) {
    struct Case {
        bool broadcast;
        std::string payload;
        std::vector<int> ids;
        ModifiedBy by;
        int id;
    };
    // The channels name their data differently: "message" and "messageId" for the user,
    // "broadcast" and "broadcastId" for broadcasts. Received messages go to the end, updates keep
    // their place, and plain and hard deletes have the same effect on the store.
    const Case cases[] = {
        {false,
         R"({"event": "message-received", "message": )" + Raw(5) + "}",
         {1, 2, 5},
         ModifiedBy::Received,
         5},
        {true,
         R"({"event": "broadcast-state-received", "broadcast": )" + Raw(6) + "}",
         {1, 2, 6},
         ModifiedBy::Received,
         6},
        {false,
         R"({"event": "message-updated", "message": )" + Raw(2, "offer") + "}",
         {1, 2},
         ModifiedBy::Update,
         2},
        {true,
         R"({"event": "broadcast-updated", "broadcast": )" + Raw(1, "refund") + "}",
         {1, 2},
         ModifiedBy::Update,
         1},
        {false, R"({"event": "message-deleted", "messageId": 1})", {2}, ModifiedBy::Delete, 1},
        {false, R"({"event": "message-hard-deleted", "messageId": 2})", {1}, ModifiedBy::Delete, 2},
        {true,
         R"({"event": "broadcast-state-deleted", "broadcastId": 2})",
         {1},
         ModifiedBy::Delete,
         2},
        {true,
         R"({"event": "broadcast-hard-deleted", "broadcastId": 1})",
         {2},
         ModifiedBy::Delete,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        // Rows share one store, so it is emptied and filled again with 1 and 2. Seeding leaves the
        // store marked as received with id 2, which the pushed event then has to replace.
        while (!feature->Data().Messages().empty()) {
            feature->Data().UpdateFromDeleteData(feature->Data().Messages().front()->Id);
        }
        feature->Data().UpdateFromReceiveData(
            Mailbox::Network::BroadcastStateReceivedResponse::From(json::Value::Parse(Raw(1))));
        feature->Data().UpdateFromReceiveData(
            Mailbox::Network::BroadcastStateReceivedResponse::From(json::Value::Parse(Raw(2))));
        Push(c.broadcast ? MailboxSocket::BroadcastMailboxParserKey
                         : MailboxSocket::UserMailboxParserKey,
             c.payload);
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_EQ(feature->Data().ModifiedBy(), c.by);
        EXPECT_EQ(feature->Data().IdOfMessageWhichTriggeredAction(), c.id);
    }
    // The last row removed message 1, so this is 2. It is news again because each row seeds new
    // records, although an earlier row had turned its 2 into an offer.
    EXPECT_EQ(feature->Data().Messages()[0]->Type, Mailbox::FeatureData::MessageType::News);
}

TEST_F(MailboxFeatureTest, EventsWithoutTheirDataChangeNothing) {
    Load("[" + Raw(1) + "]");
    const int before = updatedCount;
    // Covers a received event without its message, a delete without an id, a broadcast event sent
    // over the user channel, a confirmation nobody asked for, a missing event name, and payloads
    // that are not objects. Neither the ids nor the update count may move.
    for (const std::string payload :
         {R"({"event": "message-received"})", R"({"event": "message-deleted"})",
          R"({"event": "broadcast-state-updated", "broadcast": {"id": 1}})",
          R"({"event": "rewards-collected", "id": 1})", R"({"message": {"id": 1}})",
          R"("not an object")", R"(null)"}) {
        User(payload);
    }
    EXPECT_EQ(Ids(), (std::vector<int>{1}));
    EXPECT_EQ(updatedCount, before);
    EXPECT_TRUE(Logged("Mailbox push on _user_mailbox ignored"));
}

TEST_F(MailboxFeatureTest, CollectsWaitInOrderForTheirConfirmations) {
    Load("[" + Raw(1) + "," + Raw(2) + "]");
    // Both collects go out before either is confirmed, as sent[1] and sent[2]. Neither request is
    // answered in this test; the rewards reach the records through the socket events alone.
    feature->RequestToCollectRewards(1, "message");
    feature->RequestToCollectRewards(2, "message");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(PathOf(1), "mailbox/collect");
    EXPECT_EQ(BodyOf(2)["id"].AsInt64(), 2);
    EXPECT_EQ(BodyOf(2)["messageType"].AsString(), "message");
    User(
        R"({"event": "rewards-collected", "id": 1, "rewards": [{"type": "chips", "amount": "5"}]})");
    User(
        R"({"event": "rewards-collected", "id": 2, "rewards": [{"type": "chips", "amount": "7"}]})");
    const auto& messages = feature->Data().Messages();
    EXPECT_EQ(messages[0]->CollectedRewards.size(), 1u);
    EXPECT_EQ(messages[1]->CollectedRewards.size(), 1u);
    EXPECT_TRUE(messages[1]->CollectedAt.has_value());
    EXPECT_EQ(feature->Data().ModifiedBy(), ModifiedBy::Collect);
    // No collect is waiting any more, so this extra confirmation is dropped. Applied, its missing
    // reward list could have wiped the reward message 1 already holds.
    User(R"({"event": "rewards-collected", "id": 1})");
    EXPECT_EQ(messages[0]->CollectedRewards.size(), 1u);
}

// The two requests complete differently: a read takes effect when its HTTP answer arrives, a
// delete only when the socket confirms it.
TEST_F(MailboxFeatureTest, ReadAndDeleteSendTheirBodiesAndChangeTheStore) {
    Load("[" + Raw(1) + "," + Raw(2) + "]");
    feature->RequestToSetMessageToRead(1, "message");
    // A read sends a list of entities, unlike collect, which puts id and messageType at the top
    // level.
    EXPECT_EQ(BodyOf(1)["entities"].At(0)["id"].AsInt64(), 1);
    EXPECT_EQ(BodyOf(1)["entities"].At(0)["messageType"].AsString(), "message");
    AnswerJson(R"({"status": 200})");
    loop.RunFrames(2);
    EXPECT_TRUE(feature->Data().Messages()[0]->AlreadyRead);
    EXPECT_EQ(feature->Data().ModifiedBy(), ModifiedBy::Read);
    feature->RequestToDeleteMessage(2, "message");
    EXPECT_EQ(PathOf(2), "mailbox/delete");
    // Still both messages: the delete request has been sent, but the store waits for the event
    // pushed next.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    User(R"({"event": "message-deleted", "messageId": 2})");
    EXPECT_EQ(Ids(), (std::vector<int>{1}));
    // Message 1 was read and message 2 is gone, so nothing unread is left.
    EXPECT_FALSE(feature->NewMessageAvailable());
}

TEST_F(MailboxFeatureTest, BroadcastsAreAcknowledgedAfterTheirDelay) {
    // Off the live server the delay is 0.5 seconds whatever the draw. On live it grows with the
    // draw: 0.0 gives 30 seconds and 0.5 gives 45, which fits 30 + 30 × draw.
    struct Case {
        bool live;
        double draw;
        double delay;
        int id;
    };
    // Distinct ids: an identical call still in flight would be dropped.
    for (const Case c :
         {Case{false, 0.9, 0.5, 71}, Case{true, 0.0, 30.0, 72}, Case{true, 0.5, 45.0, 73}}) {
        SCOPED_TRACE(c.delay);
        // Both values are set before the push, so they are in place when the delay is worked out.
        live = c.live;
        draw = c.draw;
        const std::size_t before = sent.size();
        Push(MailboxSocket::BroadcastMailboxParserKey,
             R"({"event": "broadcast-received", "broadcast": {"id": )" + std::to_string(c.id) +
                 "}}");
        // Looks just before and just after the due time: for a delay of 45, nothing new at about
        // 44.9 seconds and exactly one more request at about 45.1.
        loop.RunFor(c.delay - 0.1);
        EXPECT_EQ(sent.size(), before);
        loop.RunFor(0.2);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(PathOf(before), "mailbox/ack");
        EXPECT_EQ(BodyOf(before)["id"].AsInt64(), c.id);
    }
}

TEST_F(MailboxFeatureTest, TheTwoWheelKeysAreRenamedForTheWholeApp) {
    core::data::SerializedReward reward;
    for (const auto& [from, to] :
         {std::pair{"vovedarowheeltoken", "vovedaro-wheel-token"},
          std::pair{"vovedarowheelticket", "vovedaro-wheel-ticket"}, std::pair{"chips", "chips"}}) {
        // HandleReward rewrites the key in place, so it needs a variable of its own. Only the two
        // wheel names change; "chips" passes through untouched. No mailbox message is involved,
        // which shows the renaming applies to any reward handed to it.
        std::string key = from;
        feature->HandleReward(key, reward);
        EXPECT_EQ(key, to);
    }
}

}  // namespace
}  // namespace mailboxtest
