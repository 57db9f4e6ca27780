// The digging event on the manual clock: only its own heartbeat entry activates it; the teasers
// wait for "competitions3/initData" and its socket address, an answer without Host or one that
// comes after the entry went opens nothing; socket payloads create the state and mark the
// feature once per frame; the two actions send their bodies; the avatar of an unknown player
// never calls back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/feature/TeaserManager.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "foundation/json/JsonValue.h"

namespace dinodiggereventtest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
namespace json = foundation::json;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using eventworldtest::Object;

// The socket address comes in two parts, Host and Path, which the event has to join.
constexpr const char* kSocketAnswer =
    R"({"status":200,"Data":{"Socket":{"Host":"ws://127.0.0.1:9","Path":"/dinodigger"}}})";

// Runs the event in the shared event world with a fake backend: tests feed heartbeats and answers
// by hand, then run frames so that deferred work happens. The Updated signal is counted in
// updates.
class DinoDiggerEventTest : public eventworldtest::EventWorldTest {
protected:
    std::vector<std::string> Channels() const override { return {"dino-digger", "mapi"}; }
    // The base set-up comes first because the teasers are placed under its root. The avatar cache
    // is reset here and again in TearDown, since it is shared by the whole process and entries of
    // one test would otherwise reach the next.
    void SetUp() override {
        EventWorldTest::SetUp();
        core::data::AvatarDataCache::ResetForTesting();
        teasers = &Object::Create("Teasers", root).AddComponent<core::feature::TeaserManager>();
        event = &StartFeature<DinoDigger::Event>("dino-digger");
        // The subscription is held in a member, so counting goes on after SetUp returns; a local
        // one would end with this function.
        updated = event->Updated.SubscribeScoped([this](DinoDigger::Event&) { ++updates; });
    }
    void TearDown() override {
        core::data::AvatarDataCache::ResetForTesting();
        EventWorldTest::TearDown();
    }
    // Sends a heartbeat with the digging entry or with an empty list. The empty list is what ends
    // an activation.
    void List(bool listed) {
        Heartbeat(HeartbeatWith(
            listed ? std::vector<std::string>{EventEntry("competitions3", "dino-digger")}
                   : std::vector<std::string>{}));
    }
    // Gives the body of the latest request to the path, since later matches overwrite earlier
    // ones. With no match the value stays default-constructed.
    json::Value LastBody(const std::string& path) const {
        json::Value body;
        for (const auto& request : backend->sent) {
            if (request.url == std::string(eventworldtest::ApiUrl) + path) {
                body = json::Value::Parse(request.body);
            }
        }
        return body;
    }

    core::feature::TeaserManager* teasers = nullptr;
    DinoDigger::Event* event = nullptr;
    platform::engine::Subscription updated;
    int updates = 0;
};

// The entry has the right event type, "competitions3", but another sub type, so both have to match
// before anything is asked of the backend.
TEST_F(DinoDiggerEventTest, AnotherSubTypeOfTheEventTypeDoesNotActivate) {
    Heartbeat(HeartbeatWith({EventEntry("competitions3", "slot-race")}));
    EXPECT_FALSE(event->IsActive());
    EXPECT_FALSE(backend->InFlight("competitions3/initData"));
}

TEST_F(DinoDiggerEventTest, TheTeasersWaitForTheSocketAddress) {
    List(true);
    // The entry alone only starts the request. Until it is answered there is neither a teaser nor
    // a service.
    ASSERT_TRUE(backend->InFlight("competitions3/initData"));
    EXPECT_FALSE(teasers->IsRegistered(*event));
    EXPECT_EQ(event->Service(), nullptr);
    backend->Answer("competitions3/initData", kSocketAnswer);
    loop.RunFrames(2);
    EXPECT_TRUE(teasers->IsRegistered(*event));
    ASSERT_NE(event->Service(), nullptr);
    EXPECT_EQ(event->Service()->SocketUri(), "ws://127.0.0.1:9/dinodigger/");

    // No frames run after this heartbeat, so the teasers and the service must be gone by the time
    // it has been handled.
    List(false);
    EXPECT_FALSE(teasers->IsRegistered(*event));
    EXPECT_EQ(event->Service(), nullptr);
}

TEST_F(DinoDiggerEventTest, AnAnswerWithoutHostOrAfterTheEntryWentOpensNothing) {
    List(true);
    // The status is 200 and a Path is present, yet without Host there is no address to connect to.
    backend->Answer("competitions3/initData", R"({"status":200,"Data":{"Socket":{"Path":"/x"}}})");
    loop.RunFrames(2);
    EXPECT_EQ(event->Service(), nullptr);
    EXPECT_FALSE(teasers->IsRegistered(*event));

    // Leaving and coming back starts a new activation with a request of its own. The entry then
    // goes while that request is in flight, so a complete answer arrives for an activation that
    // has ended and must not bring up the service.
    List(false);
    List(true);
    ASSERT_TRUE(backend->InFlight("competitions3/initData"));
    List(false);
    backend->Answer("competitions3/initData", kSocketAnswer);
    loop.RunFrames(2);
    EXPECT_EQ(event->Service(), nullptr) << "the answer of a gone activation";
    EXPECT_FALSE(teasers->IsRegistered(*event));
}

TEST_F(DinoDiggerEventTest, PayloadsCreateTheStateAndMarkTheFeatureOncePerFrame) {
    EXPECT_FALSE(event->Data());
    // The first payload creates the state, even when it is only a status. All three updates come
    // before a frame runs, so they are merged into one Updated signal, and the status that follows
    // the shovel data leaves ModifiedBy at ShovelData.
    event->UpdateGameStatus(DinoDigger::GameStatus::Pending);
    ASSERT_TRUE(event->Data());
    event->UpdateShovelData(DinoDigger::ShovelData{10, 1, 3});
    event->UpdateGameStatus(DinoDigger::GameStatus::Playing);
    loop.RunFrames(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(event->Data()->Status, DinoDigger::GameStatus::Playing);
    EXPECT_EQ(event->Data()->ModifiedBy, DinoDigger::ModifiedBy::ShovelData);
    ASSERT_TRUE(event->Data()->ShovelData);
    EXPECT_EQ(event->Data()->ShovelData->Amount, 1);
}

TEST_F(DinoDiggerEventTest, TheActionsSendTheirBodies) {
    DinoDigger::TileData tile;
    tile.X = 2;
    tile.Y = 5;
    // The event is not listed in this test; the request goes out all the same. Detector travels as
    // "x-ray", and of the tile only x and y are sent.
    event->TriggerAction(DinoDigger::GameActions::Detector, tile);
    // The offer's first field is sent as "type" and its last, 4, as "price".
    DinoDigger::ShopData offer{"dd-xray-1", "dino-digger-xray", 1, 4};
    event->SendBuyGameItemRequest(offer);
    loop.RunFrames(2);
    const auto action = LastBody("competitions3/triggerGameAction");
    EXPECT_EQ(action["type"].AsString(), "x-ray");
    EXPECT_EQ(action["data"].Dump(), R"({"x":2,"y":5})");
    EXPECT_TRUE(action.Has("deviceId"));
    EXPECT_TRUE(action.Has("sessionId"));
    const auto buy = LastBody("competitions3/buyGameItem");
    EXPECT_EQ(buy["type"].AsString(), "dd-xray-1");
    EXPECT_EQ(buy["price"].AsInt64(), 4);
}

TEST_F(DinoDiggerEventTest, TheAvatarOfAPlayerTheBackendDoesNotKnowNeverCallsBack) {
    int calls = 0;
    DinoDigger::Event::GetAvatar("u-unknown", [&](const auto&) { ++calls; });
    // The request is looked for only after some frames, as it need not leave within the call.
    loop.RunFrames(3);
    ASSERT_TRUE(backend->InFlight("users/avatar-data/get"));
    // The lookup succeeds but finds nobody. The callback stays silent in that case, so a caller
    // can't rely on it to learn that there is no avatar.
    backend->Answer("users/avatar-data/get", R"({"status":200,"avatarData":[]})");
    loop.RunFrames(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace dinodiggereventtest
