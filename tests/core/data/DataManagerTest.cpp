/*
 * Checks how DataManager turns server answers into model state, scene requests and tracking. The
 * first fixture passes heartbeats straight to OnSessionUpdated and never makes the start-up call,
 * so the manager does not yet listen to the session event there. The second runs the start-up call
 * over a faked network; it sets the time difference, device id and remote configuration, and
 * afterwards session updates reach the model. Both pin the shared Unix clock before the scene
 * loads and release it on teardown, which makes the expected times exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "core/network/ApiFixture.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Clock.h"
#include "support/CasePrinter.h"

namespace {

using core::data::DataManager;
using datatest::DataApp;
namespace engine = platform::engine;
namespace json = foundation::json;

// Seconds since the Unix epoch; the times in the answers below are chosen relative to it.
constexpr std::int64_t kNow = 1'700'000'000;

// The lambda copies now because it outlives this call. The clock is shared by the process, so a
// fixture that calls this must reset it in its destructor.
void FixClock(std::int64_t now = kNow) {
    foundation::UnixTime::SetClock(
        [now] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
}

// Fills each block the fan-out test reads. The book_next value is kNow + 3600, so the next chips
// booking lies one hour ahead of the fixed clock. There is no update or signUpReminder block, so
// applying it opens no scene.
constexpr const char* kAnswer = R"({
    "status": 200, "events": [],
    "user": {"id": "u-1", "name": "Ada", "level": 12, "wallet": {"chips": 900},
             "rudevavJoker": 4, "inventory": {"available": {"slot-race": 3}}},
    "userCosmetics": [{"itemSlug": "hat_red", "group": 2, "status": "active"}],
    "dailyShopBonus": {"nextStepAmountOverall": 2500, "nextBook": 60},
    "highroller": {"active": true},
    "subscriptions": {"dlb-chips": {"shop_item": "sub-chips", "book_next": 1700003600}}})";

// Members are built in declaration order: loop needs clock and app needs loop, so keep that order.
// The scene loads only in the constructor body, after the clock is fixed.
class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() {
        FixClock();
        manager = &app.Load();
    }
    ~DataManagerTest() override { foundation::UnixTime::SetClock({}); }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    DataApp app{loop};
    DataManager* manager = nullptr;
};

TEST_F(DataManagerTest, RunningIsTheLiveManager) {
    EXPECT_EQ(DataManager::Running(), manager);
    // The check follows one more frame, in which the destruction is completed; manager must not be
    // used after that.
    engine::Object::Destroy(manager->GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(DataManager::Running(), nullptr);
}

// The bonus reference is taken before any data arrives and must still be valid after
// SetDailyShopBonus, so the bonus is updated in place. The target value is matched against the
// game's Slug, not its Id "g-1", and the pointer comparison shows that the catalogue's own entry
// comes back, not a copy.
TEST_F(DataManagerTest, TheSpinsBonusFindsItsGameInTheCatalogue) {
    core::network::GamesResponse::GameListGame game;
    game.Id = "g-1";
    game.Slug = "book-of-gold";
    manager->Games().SetGames({game});
    auto& bonus = manager->User().DailyShopSpinsBonus();
    EXPECT_EQ(bonus.Game(), nullptr);  // no target yet
    core::network::DailyShopBonusResponse::ShopBonusData spins;
    spins.TargetValue = "book-of-gold";
    manager->User().SetDailyShopBonus({}, {}, spins);
    ASSERT_NE(bonus.Game(), nullptr);
    EXPECT_EQ(bonus.Game()->Slug(), "book-of-gold");
    EXPECT_TRUE(bonus.Game()->IsValid());
    EXPECT_EQ(bonus.Game(), manager->Games().GetGame("book-of-gold"));
}

// --- Server time

TEST_F(DataManagerTest, ServerTimeIsTheDeviceClockMinusTheDifference) {
    // A positive difference means the device clock is ahead: 100 gives a server time of
    // 1,699,999,900, and -30 gives 1,700,000,030.
    struct Case {
        std::int32_t difference;
        std::int64_t server;
    };
    for (const Case c : {Case{0, kNow}, Case{100, kNow - 100}, Case{-30, kNow + 30}}) {
        manager->SetServerTimeDifference(c.difference);
        EXPECT_EQ(manager->ServerTime(), foundation::UnixTime::ToDateTime(c.server))
            << c.difference;
        EXPECT_EQ(DataManager::CurrentServerTime(), manager->ServerTime());
        EXPECT_EQ(manager->ServerTimePoint(),
                  std::chrono::system_clock::time_point(std::chrono::seconds(c.server)));
        EXPECT_EQ(manager->ServerTime().kind, foundation::DateTimeKind::Local);
    }
}

// --- Heartbeat fan-out

TEST_F(DataManagerTest, EveryHeartbeatFansOutIntoTheModelThenToTheListeners) {
    auto heartbeat = DataApp::Heartbeat(kAnswer);
    ASSERT_NE(heartbeat->Response(), nullptr);
    auto& user = manager->User();
    // Records the sequence of events. HeartbeatReceived must come last, so that its listeners find
    // cosmetics and inventory already updated.
    std::vector<std::string> order;
    user.CosmeticChanged.Subscribe([&](auto&) { order.push_back("cosmetics"); });
    user.Inventory().ItemAdded.Subscribe([&](const auto&) { order.push_back("inventory"); });
    manager->HeartbeatReceived.Subscribe([&](const DataManager::HeartbeatPtr& received) {
        EXPECT_EQ(received, heartbeat);
        // The heartbeat is stored before listeners run, so they may also read it from the manager.
        EXPECT_EQ(manager->CurrentHeartbeat(), heartbeat);
        order.push_back("received");
    });

    app.sessionUpdated.Raise(heartbeat);  // not subscribed yet: the start-up subscribes
    EXPECT_TRUE(order.empty());
    manager->OnSessionUpdated(heartbeat);

    EXPECT_EQ(order, (std::vector<std::string>{"cosmetics", "inventory", "received"}));
    EXPECT_EQ(user.Id(), "u-1");
    EXPECT_EQ(user.WalletChips(), 900);
    EXPECT_EQ(user.WalletJoker(), 4);
    ASSERT_TRUE(user.EquippedCosmetics().has_value());
    EXPECT_EQ(user.EquippedCosmetics()->at(0).ItemSlug, "hat_red");
    EXPECT_EQ(user.DailyShopChipsBonus().Amount, 2500);
    // Exactly 60 because the clock stands still between applying the answer and reading it.
    EXPECT_EQ(user.DailyShopChipsBonus().NextBookIn(), std::chrono::seconds(60));
    EXPECT_EQ(user.Inventory().GetAvailableAs<std::int64_t>("slot-race"), 3);
    EXPECT_TRUE(user.IsHighroller());
    ASSERT_TRUE(user.Subscriptions().ChipsSubscription().has_value());
    EXPECT_EQ(user.Subscriptions().ChipsSubscription()->ShopItem, "sub-chips");
    EXPECT_FALSE(user.Subscriptions().JokersSubscription().has_value());
    EXPECT_EQ(app.crashUsers, (std::vector<std::string>{"u-1/Ada"}));
    // The first heartbeat, with level 12, tracks both events, LevelUp before Level.
    EXPECT_EQ(app.tracked, (std::vector<std::string>{"LevelUp character=Ada", "Level"}));
    EXPECT_TRUE(app.opened.empty());
}

// The missing id is noticed before the new name is taken over, so "Eve" does not replace "Ada" and
// the crash reporter hears nothing. The failure is logged instead of thrown and listeners are not
// called, yet CurrentHeartbeat already returns the rejected heartbeat, because it is stored first.
TEST_F(DataManagerTest, AHeartbeatWithoutUserIdStopsTheFanOut) {
    manager->OnSessionUpdated(DataApp::Heartbeat(kAnswer));
    int received = 0;
    manager->HeartbeatReceived.Subscribe([&](const auto&) { ++received; });
    // An answer the session accepted whose user block lost its id.
    auto heartbeat = DataApp::Heartbeat(kAnswer);
    heartbeat->Response()->User->Id.clear();
    heartbeat->Response()->User->Name = "Eve";
    // The first heartbeat has already reported a user; clearing leaves just what the second one
    // would add.
    app.crashUsers.clear();
    manager->OnSessionUpdated(heartbeat);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(manager->User().UserName(), "Ada");
    EXPECT_TRUE(app.crashUsers.empty());
    EXPECT_EQ(manager->CurrentHeartbeat(), heartbeat);
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              (std::vector<std::string>{
                  "Error while applying the heartbeat: Malformed SessionResponse.User"}));
}

// Absence has two meanings here. Inventory, cosmetics and highroller are reset when their block is
// missing, while the daily shop bonus and the subscriptions keep their last values.
TEST_F(DataManagerTest, AbsentBlocksLeaveAnEmptyInventoryAndNoHighroller) {
    manager->OnSessionUpdated(DataApp::Heartbeat(kAnswer));
    manager->OnSessionUpdated(
        DataApp::Heartbeat(R"({"status": 200, "events": [], "user": {"id": "u-1"}})"));
    auto& user = manager->User();
    EXPECT_TRUE(user.Inventory().Available().empty());
    EXPECT_FALSE(user.IsHighroller());
    EXPECT_FALSE(user.EquippedCosmetics().has_value());
    EXPECT_EQ(user.DailyShopChipsBonus().Amount, 2500);  // no bonus block: kept
    EXPECT_TRUE(user.Subscriptions().ChipsSubscription().has_value());
}

// The chips reach the scene as the 32-bit parameter "ExtraChips". Unlike the update reminder,
// which is a popup, this scene is requested as an overlay that is saved in the history.
TEST_F(DataManagerTest, ASignUpReminderOpensTheOverlayWithItsChips) {
    manager->OnSessionUpdated(DataApp::Heartbeat(
        R"({"status": 200, "events": [], "user": {"id": "u-1"}, "signUpReminder": {"chips": 5000}})"));
    ASSERT_EQ(app.opened.size(), 1u);
    EXPECT_EQ(app.opened[0].address, "singlesignonlayer/SSOLayer");
    EXPECT_TRUE(app.opened[0].overlay);
    EXPECT_TRUE(app.opened[0].saveHistory);
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<std::int32_t>(app.opened[0].parameters,
                                                                     "ExtraChips"),
              5000);
}

TEST_F(DataManagerTest, TriggerHeartbeatReceivedRaisesTheCurrentOneAgain) {
    // Must return without failing although there is no heartbeat to raise.
    manager->TriggerHeartbeatReceived();  // none yet
    auto heartbeat = DataApp::Heartbeat(kAnswer);
    manager->OnSessionUpdated(heartbeat);
    std::vector<DataManager::HeartbeatPtr> received;
    // Subscribed after the heartbeat was applied, so the single entry recorded can only come from
    // the trigger.
    manager->HeartbeatReceived.Subscribe(
        [&](const DataManager::HeartbeatPtr& h) { received.push_back(h); });
    manager->TriggerHeartbeatReceived();
    EXPECT_EQ(received, (std::vector<DataManager::HeartbeatPtr>{heartbeat}));
}

// --- Update reminder (the app is 3.2.1)

struct ReminderCase {
    const char* name;
    // JSON for the "update" block, pasted unchanged into the answer, so it must be a complete JSON
    // value.
    const char* status;
    bool opens;
    // Has no effect in cases where opens is false, since the test returns before reading it.
    bool closeable;
    // With nullopt the scene parameter must still be present, but without a value.
    std::optional<std::int32_t> reward;
};

using testsupport::PrintTo;

// The fixture is built anew for each case, so the recorded scenes, blocks and preventions start
// out empty.
class UpdateReminder : public DataManagerTest,
                       public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(UpdateReminder, OpensForANewerVersionOrAForcedOne) {
    const auto& c = GetParam();
    manager->OnSessionUpdated(DataApp::Heartbeat(
        std::string(R"({"status": 200, "events": [], "user": {"id": "u-1"}, "update": )") +
        c.status + "}"));
    if (!c.opens) {
        EXPECT_TRUE(app.opened.empty());
        EXPECT_TRUE(app.blocks.empty());
        EXPECT_EQ(app.preventions, 0);
        return;
    }
    ASSERT_EQ(app.opened.size(), 1u);
    const auto& opened = app.opened[0];
    EXPECT_EQ(opened.address, "update-reminder/scenes/UpdateReminder");
    EXPECT_FALSE(opened.overlay);
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<bool>(opened.parameters, "closeable"),
              c.closeable);
    // Checked separately so that a missing key cannot pass for an empty reward.
    ASSERT_TRUE(opened.parameters.ContainsKey("reward"));
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<std::optional<std::int32_t>>(
                  opened.parameters, "reward"),
              c.reward);
    // The two reactions exclude each other. A reminder the player can close blocks its own scene
    // for 1800 seconds, half an hour; a forced one cannot be closed and prevents scene loading
    // instead, without a block.
    if (c.closeable) {
        EXPECT_EQ(app.blocks, (std::vector<std::pair<std::string, double>>{
                                  {"update-reminder/scenes/UpdateReminder", 1800}}));
        EXPECT_EQ(app.preventions, 0);
    } else {
        EXPECT_TRUE(app.blocks.empty());
        EXPECT_EQ(app.preventions, 1);
    }
}

// Versions are compared part by part with the app's 3.2.1: 3_1_9 is older because 1 < 2 decides
// before the 9 counts, and 3_2_2 is newer by its last part. Force opens the reminder even for an
// equal version. Two parts are too few, so 4_0 opens nothing, whereas trailing letters and a
// fourth part are tolerated: 3_2x_5b_extra still counts as newer. The names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Data, UpdateReminder,
    ::testing::Values(
        ReminderCase{"SameVersion", R"({"currentVersion": "3_2_1"})", false, true, std::nullopt},
        ReminderCase{"OlderVersion", R"({"currentVersion": "3_1_9"})", false, true, std::nullopt},
        ReminderCase{"NewerBuild", R"({"currentVersion": "3_2_2"})", true, true, std::nullopt},
        ReminderCase{"NewerMinorWithReward",
                     R"({"currentVersion": "3_3_0",
                         "versionUpgrade": {"reward": {"chips": 20000}, "upgraded": false}})",
                     true, true, 20000},
        ReminderCase{"UpgradeWithoutReward",
                     R"({"currentVersion": "4_0_0", "versionUpgrade": {"upgraded": true}})", true,
                     true, std::nullopt},
        ReminderCase{"ForcedSameVersion", R"({"currentVersion": "3_2_1", "force": true})", true,
                     false, std::nullopt},
        ReminderCase{"TooFewParts", R"({"currentVersion": "4_0"})", false, true, std::nullopt},
        ReminderCase{"LenientParts", R"({"currentVersion": "3_2x_5b_extra"})", true, true,
                     std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// --- The start-up call

class DataManagerInitTest : public apitest::ApiTest {
protected:
    DataManagerInitTest() {
        FixClock();
        manager = &app.Load();
    }
    ~DataManagerInitTest() override { foundation::UnixTime::SetClock({}); }

    coretest::DeviceOverride device;
    // The loop comes from the base class, which is built before this member.
    DataApp app{loop};
    DataManager* manager = nullptr;
};

TEST_F(DataManagerInitTest, SendsInitWithTheNativeIdAndAppliesTheAnswer) {
    auto task = manager->LoadInitialAndRemoteConfigAsync();
    // Checked before any frame runs: the request goes out during the call itself.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(app.bundleIds, (std::vector<std::string>{"com.example.vantaro"}));
    EXPECT_TRUE(Logged("DizovUniqueId native-7"));
    const auto body = json::Value::Parse(sent[0].body);
    EXPECT_EQ(body["dizovUniqueId"].AsString(), "native-7");
    EXPECT_EQ(body["bundleId"].AsString(), "com.example.vantaro");
    EXPECT_TRUE(sent[0].url.ends_with("/init"));

    // The server's time is 100 seconds behind the fixed device clock, hence a difference of +100
    // below.
    AnswerJson(R"({"status": 200, "deviceId": "dev-42", "time": )" + std::to_string(kNow - 100) +
               R"(, "config": {"revision": 7, "unityRemoteSettings": {"features": {}}},
                  "cv": {"cdn": "cdn.example.invalid", "checksum": "abc"}})");
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
    // A null result means success; a failed call yields an error object here.
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(manager->ServerTimeDifference(), 100);
    EXPECT_EQ(manager->ServerTime(), foundation::UnixTime::ToDateTime(kNow - 100));
    EXPECT_EQ(manager->User().DeviceId(), "dev-42");
    EXPECT_EQ(manager->RemoteConfig().ConfigRevision(), 7);
    EXPECT_EQ(app.checksum, "abc");
    // The answer names a bare host; the manager puts the https scheme in front.
    EXPECT_EQ(app.packBaseUrl, "https://cdn.example.invalid");

    // From now on every heartbeat of the session reaches the model.
    int received = 0;
    manager->HeartbeatReceived.Subscribe([&](const auto&) { ++received; });
    // The same raise does nothing before the start-up call; by now the manager has subscribed.
    app.sessionUpdated.Raise(DataApp::Heartbeat(kAnswer));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(manager->User().Id(), "u-1");
}

// The services are replaced after the scene has loaded, so the manager must look them up when the
// call is made. The fault stays in the task and is thrown by Result(), not by the call, and no
// request is sent.
TEST_F(DataManagerInitTest, WithoutInitFactsTheStartUpFaults) {
    auto services = DataManager::Services();
    services.initFacts = {};
    DataManager::SetServices(services);
    auto task = manager->LoadInitialAndRemoteConfigAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_TRUE(sent.empty());
}

// An error answer is a normal result, not an exception: the task completes and carries code 17
// from the body. The time difference keeps its initial 0.
TEST_F(DataManagerInitTest, AFailedInitCompletesWithItsError) {
    auto task = manager->LoadInitialAndRemoteConfigAsync();
    AnswerJson(R"({"status": 500, "errors": [{"code": 17, "message": "down"}]})", 200);
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->ErrorStatusCode, 17);
    EXPECT_EQ(manager->ServerTimeDifference(), 0);
}

}  // namespace
