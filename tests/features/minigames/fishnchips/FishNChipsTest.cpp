// The fishing event on the manual clock: the push merge table (fish list, status, totals, rod
// members ignored, bad species and amounts, the expansion bound, a payload that is no object),
// the reel-in answer's "data":[], the collect answer kept as sent, the new-rod check, the side
// view (setup by status, the socket diff, the shark, the surface stop at exactly 0, buttons per
// status, counters after a reset, the sound switch), species by depth band, the rod shop's
// button table and upgrades, the collect popup's counts and rewards, the tab values and the
// player line.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/fishnchips/CollectController.h"
#include "features/minigames/fishnchips/FishNChipsContent.h"
#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLine.h"
#include "features/minigames/fishnchips/FishNChipsRequests.h"
#include "features/minigames/fishnchips/FishNChipsTeasers.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "features/minigames/fishnchips/NetController.h"
#include "features/minigames/fishnchips/RodPopUpSceneController.h"
#include "features/minigames/fishnchips/RodPopups.h"
#include "features/minigames/fishnchips/Scenery.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"

namespace fishnchipstest {
namespace {

namespace FishNChips = features::minigames::FishNChips;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using FishNChips::CollectController;
using FishNChips::Event;
using FishNChips::GameData;
using FishNChips::GameManager;
using FishNChips::RodCardController;
using platform::engine::Object;
namespace json = foundation::json;

// Drives the fishing event, its view and its popups on a manual clock, with server answers and
// socket pushes written out by the tests. State builds the JSON of a state, Answer wraps it as a
// reply, and the fixture feeds it in through Load, Push or MakeView. Results are read from the
// held state, from the counts of published updates and from accessors of the view and popups. The
// view and some popups ask for the state themselves, so a test must answer that request before it
// goes on. The rod list here goes into each state State builds, and many expected numbers rest on
// its prices and limits.
const std::string Rods =
    R"([{"rodId":1,"priceFish":null,"priceJokers":null,"options":{"fishLimit":5,"fishLimitUI":1,"higherReward":1,"reducedEnemiesSuccess":1,"speed":1}},)"
    R"({"rodId":2,"priceFish":3,"priceJokers":10,"options":{"fishLimit":6,"higherReward":2,"reducedEnemiesSuccess":0,"speed":9}},)"
    R"({"rodId":3,"priceFish":30,"priceJokers":40,"options":{"fishLimit":8,"higherReward":3,"reducedEnemiesSuccess":2,"speed":3}},)"
    R"({"rodId":4,"priceFish":80,"priceJokers":120,"options":{"fishLimit":10,"higherReward":4,"reducedEnemiesSuccess":3,"speed":4}}])";

// The status is quoted here, while fish and rewards are pasted in raw and must be complete JSON
// arrays. isReelIn is fixed at false, so a test that wants a reel-in pushes it later. The round
// total is fixed at 1, which is the number in brackets in the collect popup's total.
std::string State(const std::string& status, int rodId, int fishTotal, const std::string& fish,
                  int progress = 0, const std::string& rewards = "[]") {
    return R"({"status":")" + status + R"(","rodId":)" + std::to_string(rodId) +
           R"(,"isReelIn":false,"rods":)" + Rods + R"(,"fish":)" + fish +
           R"(,"fishRoundTotal":1,"fishTotal":)" + std::to_string(fishTotal) + R"(,"progress":)" +
           std::to_string(progress) + R"(,"rewards":)" + rewards + "}";
}

std::string Answer(const std::string& data) {
    return R"({"status":200,"data":)" + data + "}";
}

// "species:reward" of each held fish.
std::string Held(const Event& event) {
    const auto& data = event.Controller().GameData();
    // No state or no list reads "null" while an empty list reads "", so a test can tell a missing
    // list from an emptied one.
    if (!data || !data->Fish) {
        return "null";
    }
    std::string text;
    for (const auto& fish : *data->Fish) {
        text += (text.empty() ? "" : " ") + std::to_string(fish.ID) + ":" +
                std::to_string(fish.RewardId);
    }
    return text;
}

class FishNChipsTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { FishNChips::RegisterFishNChipsContent({"default"}); }
    std::vector<std::string> Channels() const override { return {"fishnchips", "overlay", "mapi"}; }
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<Event>("fish-n-chips");
        Heartbeat(HeartbeatWith({EventEntry("fish-n-chips", "")}));
        // Subscribed after the start and the heartbeat, so nothing published up to that point is
        // counted.
        updates = event->StatusUpdate.SubscribeScoped([this](const GameData&) { ++published; });
        sharks = event->SharkTook.SubscribeScoped([this](int n) { taken += n; });
    }
    void TearDown() override {
        // The subscriptions are dropped before the world goes down, because their callbacks write
        // into this fixture. The bail-out hook is static and would outlive the test, along with
        // the references to local variables that a test's lambda captured.
        updates = {};
        sharks = {};
        FishNChips::JokerPopUpSceneController::SetBailout({});
        EventWorldTest::TearDown();
    }

    // A get answered with the state.
    void Load(const std::string& data) {
        // The request is started first, so that there is a call for the answer to meet. Awaiting
        // the task means that the answer has been handled when Load returns.
        auto task = event->Controller().GetGameData();
        backend->Answer("fish-n-chips/game/get", Answer(data));
        Await(std::move(task));
    }
    // The payload is pasted in as raw JSON, so it can also be a string, a number or null. The
    // message goes straight to the event's parser without a socket.
    void Push(const std::string& payload) {
        event->ParseMessage(json::Value::Parse(
            R"({"s":"","target":"user","type":"fish-n-chips","payload":)" + payload + "}"));
    }

    // The compiled-in game view, activated, its setup answered with the state.
    GameManager& MakeView(const std::string& data) {
        Object* view =
            platform::engine::Instantiate(content::RegistryAddress(Event::GameTeaserAddress), root);
        EXPECT_NE(view, nullptr);
        auto* teaser = view->GetComponent<FishNChips::Teaser::GameTeaser>();
        teaser->Activate();
        auto* manager = teaser->gameManager.Get();
        // A fixed seed makes the view's random choices the same in each run.
        manager->Seed(7);
        backend->Answer("fish-n-chips/game/get", Answer(data));
        loop.RunUntil([&] { return manager->SetupDone(); }, 5);
        EXPECT_TRUE(manager->SetupDone());
        return *manager;
    }

    Event* event = nullptr;
    int published = 0;
    int taken = 0;
    platform::engine::Subscription updates;
    platform::engine::Subscription sharks;
};

// Pushed fish are expanded into single entries, with the ID lowered by one and the entry's
// position in the list kept as the reward: ID 3 with amount 2 at position 0 becomes "2:0 2:0".
// Dropped entries still count as positions, so ID 4 after three bad ones becomes "3:3". The three
// bad ones share one warning. An amount past the bound refuses the whole list and keeps the old
// one.
TEST_F(FishNChipsTest, APushMergesItsPresentMembersAndKeepsTheRodMembers) {
    const struct {
        const char* name;
        std::string payload;
        const char* fish;  // the held fish afterwards
        const char* status;
        int fishTotal;
        int warnings;
    } cases[] = {
        {"expanded", R"({"fish":[{"ID":3,"Amount":2},{"ID":1,"Amount":1}]})", "2:0 2:0 0:1",
         "running", 40, 0},
        {"rod members ignored", R"({"rodId":4,"rods":[],"fishAround":[]})", "1:0", "running", 40,
         0},
        {"amount 0", R"({"fish":[{"ID":3,"Amount":0}]})", "", "running", 40, 0},
        {"empty list", R"({"fish":[]})", "", "running", 40, 0},
        {"bad species and amount",
         R"({"fish":[{"ID":0,"Amount":1},{"ID":11,"Amount":1},{"ID":2,"Amount":-1},{"ID":4,"Amount":1}]})",
         "3:3", "running", 40, 1},
        {"past the bound", R"({"fish":[{"ID":1,"Amount":2147483647}]})", "1:0", "running", 40, 1},
        {"status and totals", R"({"status":"collectable","fishTotal":41,"progress":0})", "1:0",
         "collectable", 41, 0},
    };
    for (const auto& c : cases) {
        // Each case starts again from one fish of ID 2, held as "1:0", so that text in the table
        // means that the push left the list alone.
        Load(State("running", 2, 40, R"([{"ID":2,"Amount":1}])", 500));
        // Cleared after the load, so that the counts below belong to the push alone.
        log.lines.clear();
        published = 0;
        Push(c.payload);
        EXPECT_EQ(Held(*event), c.fish) << c.name;
        const auto& data = *event->Controller().GameData();
        EXPECT_EQ(data.Status.value_or(""), c.status) << c.name;
        EXPECT_EQ(data.FishTotal.value_or(-1), c.fishTotal) << c.name;
        // Holds although one payload names rod 4 and an empty rod list: the rod and the four rods
        // come from the load.
        EXPECT_EQ(data.RodId, 2) << c.name;
        EXPECT_EQ(data.RodCount(), 4u) << c.name;
        EXPECT_EQ(Lines("fish list"), static_cast<std::size_t>(c.warnings)) << c.name;
        // One update goes out for each push, even where the fish list was refused or the members
        // were ignored.
        EXPECT_EQ(published, 1) << c.name;
    }
}

TEST_F(FishNChipsTest, APushWithoutAnObjectPayloadIsIgnoredWithOneLine) {
    Load(State("running", 2, 40, "[]"));
    // The first payload is a JSON string whose text looks like an array; it is refused like null
    // and a number, since the text is not parsed again.
    for (const std::string payload : {R"("[1,2]")", "null", "7"}) {
        log.lines.clear();
        published = 0;
        Push(payload);
        EXPECT_EQ(published, 0) << payload;
        EXPECT_EQ(Lines("Socket update ignored"), 1u) << payload;
        EXPECT_EQ(event->Controller().GameData()->Status.value_or(""), "running");
    }
}

TEST_F(FishNChipsTest, AnEmptyReelInAnswerPublishesAStateWithEveryMemberAbsent) {
    // The rewriting works on the answer's text and at both depths, so a nested "data":[] becomes
    // an object as well.
    EXPECT_EQ(FishNChips::GameReelInRequest::EmptyDataAsObject(R"({"a":{"data":[]},"data":[]})"),
              R"({"a":{"data":{}},"data":{}})");
    Load(State("running", 2, 40, "[]"));
    std::optional<GameData> got;
    auto subscription =
        event->StatusUpdate.SubscribeScoped([&](const GameData& data) { got = data; });
    event->Controller().ReelIn();
    backend->Answer("fish-n-chips/game/reelIn", R"({"status":200,"data":[]})");
    ASSERT_TRUE(got);
    // Subscribers get the empty answer itself, without the held values filled in, while the held
    // state below stays "running".
    EXPECT_FALSE(got->Status || got->Fish || got->Progress || got->FishTotal || got->Rods);
    EXPECT_EQ(event->Controller().GameData()->Status.value_or(""), "running");
}

TEST_F(FishNChipsTest, ACollectAnswerIsStoredAsSentAndAnUpgradeExpanded) {
    event->Controller().Collect();
    backend->Answer("fish-n-chips/game/rewards/collect",
                    Answer(State("pending", 1, 5, R"([{"ID":3,"Amount":2}])")));
    // As sent means one entry with ID 3, neither lowered to 2 nor repeated for its amount. The
    // same list in the upgrade answer below gives "2:0 2:0".
    EXPECT_EQ(Held(*event), "3:0");
    event->Controller().UpgradeRod("fish", 3);
    // The amount in the request is the caller's, 3 fish here, passed on as it was given.
    EXPECT_EQ(Body("fish-n-chips/user/rod/upgrade")["upgradeCostAmount"].AsInt64(), 3);
    EXPECT_EQ(Body("fish-n-chips/user/rod/upgrade")["upgradeType"].AsString(), "fish");
    backend->Answer("fish-n-chips/user/rod/upgrade",
                    Answer(State("pending", 2, 2, R"([{"ID":3,"Amount":2}])")));
    EXPECT_EQ(Held(*event), "2:0 2:0");
    EXPECT_EQ(event->Controller().GameData()->RodId, 2);
}

TEST_F(FishNChipsTest, TheNewRodPopupOpensOncePerLevelAndTheActionFollowsItsRemoval) {
    const struct {
        int rodId;
        int fishTotal;
        bool popup;
    } cases[] = {{1, 3, true}, {1, 2, false}, {4, 500, false}, {3, 80, true}};
    for (const auto& c : cases) {
        Load(State("pending", c.rodId, c.fishTotal, "[]"));
        int actions = 0;
        event->CheckNewRodScene([&] { ++actions; });
        auto* popup = Shown<FishNChips::NewRodPopUpController>(Event::NewRodPopupAddress, 2);
        EXPECT_EQ(popup != nullptr, c.popup) << c.rodId << " " << c.fishTotal;
        if (popup) {
            EXPECT_EQ(popup->RodId(), c.rodId + 1);
            EXPECT_EQ(actions, 0);
            scenes->CloseScene(std::string(Event::NewRodPopupAddress));
            loop.RunUntil([&] { return actions == 1; }, 5);
            // What is remembered is the level held when the popup opened, not the level of the rod
            // it offers.
            EXPECT_EQ(event->NewRodShown(), c.rodId);
            // The same level does not open the popup twice, and the action then runs without
            // waiting. That makes two runs in a popup case and one in the others.
            event->CheckNewRodScene([&] { ++actions; });
            EXPECT_FALSE(Open(Event::NewRodPopupAddress));
        }
        EXPECT_EQ(actions, c.popup ? 2 : 1) << c.rodId << " " << c.fishTotal;
    }
}

TEST_F(FishNChipsTest, TheViewStartsByTheHeldStatus) {
    const struct {
        const char* status;
        int progress;
        bool cast, reelIn, collect;
        std::size_t onHook;
    } cases[] = {
        {"pending", 0, true, false, false, 0},
        {"running", 700, false, true, false, 2},
        {"collectable", 0, false, false, true, 2},
    };
    for (const auto& c : cases) {
        // The same two fish are in each state, but a pending view starts with an empty hook; they
        // hang on it when running or collectable.
        auto& view = MakeView(State(c.status, 2, 40, R"([{"ID":3,"Amount":2}])", c.progress));
        const auto& buttons = *view.gameButtonController;
        EXPECT_EQ(buttons.CastShown(), c.cast) << c.status;
        EXPECT_EQ(buttons.ReelInShown(), c.reelIn) << c.status;
        EXPECT_EQ(buttons.CollectShown(), c.collect) << c.status;
        EXPECT_EQ(view.FishOnHookCount(), c.onHook) << c.status;
        EXPECT_EQ(view.ShownRodLevel(), 2) << c.status;
        // The view is reached through a global instance, so each case must remove its own before
        // the next is made. The frames after this let the destruction take effect.
        Object::Destroy(*view.GetObject().Parent());
        loop.RunFrames(2);
        EXPECT_EQ(GameManager::Instance(), nullptr);
    }
}

TEST_F(FishNChipsTest, AFailedFirstLoadStartsTheViewWithoutButtonsOrRodLevel) {
    Object* teaserObject =
        platform::engine::Instantiate(content::RegistryAddress(Event::GameTeaserAddress), root);
    auto* teaser = teaserObject->GetComponent<FishNChips::Teaser::GameTeaser>();
    teaser->Activate();
    auto& view = *teaser->gameManager;
    backend->Answer("fish-n-chips/game/get", R"({"status":500})", 500);
    loop.RunUntil([&] { return view.SetupDone(); }, 30);
    // Setup has to finish on a failed answer too; the view then stands with no buttons and no rod
    // level, since it has no state to take them from.
    ASSERT_TRUE(view.SetupDone());
    EXPECT_FALSE(view.gameButtonController->CastShown() ||
                 view.gameButtonController->ReelInShown() ||
                 view.gameButtonController->CollectShown());
    EXPECT_FALSE(view.ShownRodLevel());
    teaser->Activate();
    // Runs past the setup delay, so a second setup begun by this activation would have had time to
    // send another get.
    loop.RunFrames(GameManager::SetupDelayFrames + 2);
    EXPECT_EQ(Sent("fish-n-chips/game/get"), 1u);
}

TEST_F(FishNChipsTest, CollectOpensThePopupOverTheNetAndItsCloseEmptiesTheHookIntoTheNet) {
    const std::string collectable = State("collectable", 2, 0, R"([{"ID":3,"Amount":2}])");
    auto& view = MakeView(collectable);
    ASSERT_EQ(view.FishOnHookCount(), 2u);
    view.PressCollectButton();
    // The button goes at the press, before the fresh state has arrived, so it cannot be pressed
    // again while the answer is pending.
    EXPECT_FALSE(view.gameButtonController->CollectShown());
    // The press asks for the state again, and the popup opens on this answer because it still says
    // "collectable".
    backend->Answer("fish-n-chips/game/get", Answer(collectable));
    auto* popup = Shown<CollectController>(Event::CollectSceneAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(view.net->Shown());
    popup->Collect();
    // The collect fails, yet closing the popup must still empty the hook and bring the cast button
    // back.
    backend->Answer("fish-n-chips/game/rewards/collect", R"({"status":500})", 500);
    popup->CloseLayer();
    EXPECT_EQ(view.FishOnHookCount(), 0u);
    // The two fish move to the net's count at once; they leave it after IntoNetSeconds, and the
    // net then hides.
    EXPECT_EQ(view.net->Held(), 2u);
    loop.RunFor(FishNChips::NetController::IntoNetSeconds + 0.5);
    EXPECT_EQ(view.net->Held(), 0u);
    EXPECT_FALSE(view.net->Shown());
    EXPECT_TRUE(view.gameButtonController->CastShown());
    // The failed answer brought no list, so the held fish were emptied on the client's side.
    EXPECT_EQ(Held(*event), "");
}

TEST_F(FishNChipsTest, AFreshStateThatIsNotCollectableOpensNoPopup) {
    auto& view = MakeView(State("collectable", 2, 0, R"([{"ID":3,"Amount":2}])"));
    view.PressCollectButton();
    backend->Answer("fish-n-chips/game/get", Answer(State("pending", 2, 0, "[]")));
    EXPECT_FALSE(Open(Event::CollectSceneAddress));
    // The fresh state is "pending", so the button hidden by the press does not come back.
    EXPECT_FALSE(view.gameButtonController->CollectShown());
    EXPECT_FALSE(view.net->Shown());
}

TEST_F(FishNChipsTest, NewSpeciesSwimToTheHookAndARepeatedListAddsNone) {
    auto& view = MakeView(State("running", 2, 40, R"([{"ID":3,"Amount":2}])", 700));
    Push(R"({"fish":[{"ID":3,"Amount":2},{"ID":5,"Amount":1}]})");
    // The pushed list is compared with the two fish already hooked, and just the one extra fish is
    // queued. The queue holds lowered IDs, so ID 5 appears as 4.
    EXPECT_EQ(std::vector<int>(view.SwimToHookQueue().begin(), view.SwimToHookQueue().end()),
              std::vector<int>{4});
    ASSERT_TRUE(loop.RunUntil([&] { return view.FishOnHookCount() == 3; }, 60));
    Push(R"({"fish":[{"ID":3,"Amount":2},{"ID":5,"Amount":1}]})");
    // The same list a second time matches what is on the hook, so nothing is queued; the frames
    // below give a late arrival time to show.
    EXPECT_TRUE(view.SwimToHookQueue().empty());
    loop.RunFrames(30);
    EXPECT_EQ(view.FishOnHookCount(), 3u);
    auto hook = view.HookSpecies();
    // Sorted before comparing, so the check does not depend on the order in which the fish hang on
    // the hook.
    std::sort(hook.begin(), hook.end());
    EXPECT_EQ(hook, (std::vector<int>{2, 2, 4}));
    // Three fish on the hook over rod 2's fish limit of 6.
    EXPECT_EQ(view.fishCounterController->mainCountText->GetText(), "3/6");
}

TEST_F(FishNChipsTest, OneFishFewerStartsTheSharkWhoseBiteLeavesTheServersFish) {
    auto& view =
        MakeView(State("running", 2, 40, R"([{"ID":3,"Amount":2},{"ID":1,"Amount":1}])", 700));
    ASSERT_EQ(view.FishOnHookCount(), 3u);
    // ID 3 falls from 2 to 1 while ID 1 stays, so the hook must go from species 0, 2, 2 to 0, 2.
    Push(R"({"fish":[{"ID":3,"Amount":1},{"ID":1,"Amount":1}]})");
    ASSERT_TRUE(loop.RunUntil([&] { return view.FishOnHookCount() == 2; }, 60));
    auto hook = view.HookSpecies();
    std::sort(hook.begin(), hook.end());
    EXPECT_EQ(hook, (std::vector<int>{0, 2}));
    EXPECT_EQ(taken, 1);
    // Compared without sorting: species 0 comes first although the push named ID 3, species 2,
    // before ID 1.
    EXPECT_EQ(view.OldFishListFromServer(), (std::vector<int>{0, 2}));
}

TEST_F(FishNChipsTest, ProgressZeroRaisesTheHookToExactlyTheSurfaceJumpingEveryFrame) {
    auto& view = MakeView(State("running", 2, 40, R"([{"ID":3,"Amount":1}])", 600));
    Push(R"({"progress":0,"isReelIn":true})");
    // The target lies 10 beyond the surface and a negative speed means rising, yet the hook has to
    // stop at exactly 0, as checked below.
    EXPECT_EQ(view.TargetDepth(), -10);
    EXPECT_LT(view.SpeedUp(), 0);
    loop.RunFrames(10);
    // Ten frames must bring at least ten jumps, one for each frame of the rise.
    EXPECT_GE(view.SurfaceJumps(), 10);
    ASSERT_TRUE(loop.RunUntil([&] { return view.SpeedUp() == 0; }, 30));
    EXPECT_EQ(view.Depth(), 0);
    // No status was pushed in this test, so the collect button comes from reaching the surface and
    // not from a status change.
    EXPECT_TRUE(view.gameButtonController->CollectShown());
}

TEST_F(FishNChipsTest, StatusPushesSetTheButtons) {
    const struct {
        std::string payload;
        bool cast, reelIn, collect;
    } cases[] = {
        {R"({"status":"closed"})", true, false, false},
        {R"({"status":"pending"})", true, false, false},
        {R"({"status":"collectable"})", false, false, true},
        {R"({"status":"running"})", false, true, false},
        {R"({"status":"running","isReelIn":true})", false, false, false},
    };
    // One view serves all the cases, so what a case leaves behind has to be undone in the loop.
    auto& view = MakeView(State("pending", 2, 40, "[]"));
    for (const auto& c : cases) {
        view.gameButtonController->HideAll();
        // Pushes merge into the held state, so isReelIn is put back to false first. That push can
        // itself show a button for the held status, hence the second HideAll before the payload
        // under test.
        Push(R"({"isReelIn":false})");
        view.gameButtonController->HideAll();
        Push(c.payload);
        const auto& buttons = *view.gameButtonController;
        EXPECT_EQ(buttons.CastShown(), c.cast) << c.payload;
        EXPECT_EQ(buttons.ReelInShown(), c.reelIn) << c.payload;
        EXPECT_EQ(buttons.CollectShown(), c.collect) << c.payload;
    }
}

TEST_F(FishNChipsTest, AResetCounterReadsZeroWhileTheSpeciesStillCount) {
    auto& view = MakeView(State("running", 2, 40, R"([{"ID":3,"Amount":2}])", 700));
    auto& counter = *view.fishCounterController;
    counter.ResetCounters(view);
    // The reset sets the main number back to 0 and keeps the limit, while the count per species
    // still shows the two hooked fish. A species with none shows "-" instead of a zero.
    EXPECT_EQ(counter.mainCountText->GetText(), "0/6");
    EXPECT_EQ(counter.fishCountIndicators[2]->GetText(), "x2");
    EXPECT_EQ(counter.fishCountIndicators[0]->GetText(), "-");
    // Setting the main counter again takes the number from the view, so it returns to 2.
    counter.SetMainCounter(view, false);
    EXPECT_EQ(counter.mainCountText->GetText(), "2/6");
}

TEST_F(FishNChipsTest, TheSoundSwitchIsStoredAndRestored) {
    auto& view = MakeView(State("pending", 2, 40, "[]"));
    view.SoundOff();
    // The default passed here is true, so reading false proves that the switch was really stored.
    EXPECT_FALSE(foundation::LocalStorage::GetPlayerPref(GameManager::SoundKey, true));
    EXPECT_TRUE(view.soundButtonOff->ActiveSelf());
    EXPECT_FALSE(view.soundButtonOn->ActiveSelf());
    view.SoundOn();
    view.SoundOff();
    // A second activation must respect the stored choice and not turn the sound on again.
    view.Activate();
    EXPECT_FALSE(view.SoundActive());
    view.SoundOn();
    view.Activate();
    EXPECT_TRUE(view.SoundActive());
}

TEST_F(FishNChipsTest, TheBoosterLineShowsTheActiveBoostersSpinsElseTheBuyText) {
    namespace Boosters = features::progression::BoosterInventoryV2;
    // Created and given a frame before the view, so that the feature is there when the booster
    // line is filled.
    auto& boosters = Object::Create("Boosters", root).AddComponent<Boosters::Feature>();
    loop.RunFrame();
    auto& view = MakeView(State("pending", 2, 40, "[]"));
    const struct {
        const char* status;
        int spins;
        bool line;
    } cases[] = {{"active", 3, true}, {"active", 0, false}, {"open", 5, false}};
    for (const auto& c : cases) {
        boosters.SendGetUserBoosterRequest({}, Boosters::ModifiedBy::Get);
        backend->Answer(
            "user-boosters-v2/getV2",
            std::string(R"({"status":200,"data":{"fishing":{"type":"fish-n-chips-booster",)") +
                R"("enabled":true,"categoryId":1,"boosters":[{"type":"fish-n-chips-booster",)" +
                R"("status":")" + c.status + R"(","multiplier":"2","spinCount":)" +
                std::to_string(c.spins) + "}]}}}");
        // Called by hand after the booster answer, so that the line is filled from the new data
        // before it is checked.
        view.RefreshBoosterLine();
        EXPECT_EQ(view.boosterAmountText->GetObject().ActiveSelf(), c.line) << c.status << c.spins;
        EXPECT_EQ(view.boosterText->GetObject().ActiveSelf(), c.line) << c.status << c.spins;
        EXPECT_EQ(view.boosterBuyText->GetObject().ActiveSelf(), !c.line) << c.status << c.spins;
        if (c.line) {
            EXPECT_EQ(view.boosterAmountText->GetText(), std::to_string(c.spins));
        }
    }
}

TEST_F(FishNChipsTest, DepthBandsAndTheirSpecies) {
    const struct {
        double depth;
        int band;
        std::set<int> species;
    } cases[] = {
        {-5, 0, {0}},
        {9999, 0, {0}},
        {10000, 1, {0, 1}},
        {25000, 2, {1, 2, 3}},
        {45000, 4, {3, 4, 5}},
        {79999, 7, {5, 6, 7}},
        {90000, 8, {5, 6, 7, 8}},
    };
    auto& view = MakeView(State("pending", 2, 40, "[]"));
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::DepthBand(c.depth), c.band) << c.depth;
        std::set<int> seen;
        // Three hundred draws leave room for each species of the band to turn up. The sets must be
        // equal, so a missing species fails as well as a foreign one.
        for (int i = 0; i < 300; ++i) {
            seen.insert(view.SpeciesForBand(c.band));
        }
        EXPECT_EQ(seen, c.species) << c.depth;
    }
}

TEST_F(FishNChipsTest, TheSceneryShowsThePictureOfTheBandAndPlacesTheRulerMarks) {
    const struct {
        double depth;
        int picture;
    } pictures[] = {{0, 0}, {15000, 1}, {39999, 3}, {45000, 4}, {90000, 4}};
    for (const auto& c : pictures) {
        EXPECT_EQ(FishNChips::PictureForBand(GameManager::DepthBand(c.depth)), c.picture)
            << c.depth;
    }
    auto& top = Object::Create("Top", root).AddComponent<FishNChips::DepthIndicator>();
    auto& second = Object::Create("Second", root).AddComponent<FishNChips::DepthIndicator>();
    top.offset = 1;
    second.offset = 2;
    // Setup turns the ordinal in offset into a distance: 2 becomes 600, so one step is 300, a
    // third of the 900 passed in.
    top.Setup(900);
    second.Setup(900);
    EXPECT_EQ(second.offset, 600);
    EXPECT_EQ(second.GlobalOffset(), 420);
    top.Step(0, 1);
    second.Step(0, 1);
    // Marks moved by the same step keep their distance, 600 - 300 = 300, with the larger offset at
    // the smaller Y.
    EXPECT_EQ(top.Y() - second.Y(), 300);
}

TEST_F(FishNChipsTest, TheRodCardButtonsFollowTheCurrentRodAndTheFishTotal) {
    using Buttons = RodCardController::Buttons;
    FishNChips::Rod rod;
    // The price stays at 30 in all rows; only the rod's level changes in the loop.
    rod.PriceFish = 30;
    const struct {
        int level;
        int current;
        std::optional<int> total;
        Buttons shown;
    } cases[] = {
        {2, 2, 100, {false, false, false, false, true}},
        {3, 2, 30, {true, true, true, true, false}},
        {3, 2, 29, {true, false, true, true, false}},
        {3, 2, std::nullopt, {true, false, true, true, false}},
        {4, 2, 1000, {true, false, true, false, false}},
        {1, 2, 1000, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        rod.RodId = c.level;
        EXPECT_EQ(RodCardController::ButtonsFor(rod, c.current, c.total), c.shown)
            << c.level << " of " << c.current;
    }
}

TEST_F(FishNChipsTest, TheRodShopUpgradesOnlyTheNextRodForItsPrice) {
    Load(State("pending", 1, 3, "[]"));
    // Five jokers are fewer than the 10 that rod 2 costs, while the 3 fish loaded above are
    // exactly its fish price.
    data->User().SetWalletJoker(5);
    event->ShowRodScene();
    auto* shop = Shown<FishNChips::RodPopUpSceneController>(Event::RodPopupAddress);
    ASSERT_NE(shop, nullptr);
    // The shop asks for the state again when it opens, so its cards are checked after this answer.
    backend->Answer("fish-n-chips/game/get", Answer(State("pending", 1, 3, "[]")));
    ASSERT_EQ(shop->CardCount(), 4u);
    EXPECT_TRUE(shop->Card(1)->checkMark->ActiveSelf());
    // Rod 2 has speed 9, reducedEnemiesSuccess 0 and no fishLimitUI, yet the rows expect at most 5
    // points and two of them none.
    auto& grades = shop->Card(2)->statusRows;
    EXPECT_EQ(grades[0]->PointsOn(), 2);
    EXPECT_EQ(grades[1]->PointsOn(), 5);
    EXPECT_EQ(grades[2]->PointsOn(), 0);
    EXPECT_EQ(grades[3]->PointsOn(), 0);

    // Neither tap may send anything: rod 3 is two levels ahead of rod 1, and the wallet does not
    // cover rod 2's jokers.
    shop->Card(3)->UpgradeRodWithFish();
    shop->Card(2)->UpgradeRodWithJokers();
    EXPECT_EQ(Sent("fish-n-chips/user/rod/upgrade"), 0u);
    EXPECT_FALSE(Open(Event::JokerPopupAddress));
    shop->Card(2)->UpgradeRodWithFish();
    ASSERT_EQ(Sent("fish-n-chips/user/rod/upgrade"), 1u);
    EXPECT_EQ(Body("fish-n-chips/user/rod/upgrade")["upgradeCostAmount"].AsInt64(), 3);
    backend->Answer("fish-n-chips/user/rod/upgrade", Answer(State("pending", 2, 0, "[]")));
    EXPECT_TRUE(shop->Card(2)->checkMark->ActiveSelf());
    // With rod 2 current, card 3 is now the next rod, but the second flag is clear because 0 fish
    // do not pay its 30.
    EXPECT_EQ(shop->Card(3)->Shown(), (RodCardController::Buttons{true, false, true, true, false}));
    EXPECT_EQ(shop->fishTotal->GetText(), "0");
}

TEST_F(FishNChipsTest, TheJokerPopupBuysWhenTheBailoutDoesNotOpen) {
    Load(State("pending", 1, 0, "[]"));
    std::vector<int> asked;
    bool opens = true;
    // The hook is told the jokers needed and returns whether the bail-out opened. It reads opens
    // by reference, so changing the variable later changes its answer.
    FishNChips::JokerPopUpSceneController::SetBailout([&](int jokers) {
        asked.push_back(jokers);
        return opens;
    });
    event->ShowJokerPopup(2);
    auto* popup = Shown<FishNChips::JokerPopUpSceneController>(Event::JokerPopupAddress);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->ChosenRod());
    popup->UpgradeRodWithJokers();
    // The bail-out has opened, so the purchase stops there.
    EXPECT_EQ(Sent("fish-n-chips/user/rod/upgrade"), 0u);
    opens = false;
    popup->UpgradeRodWithJokers();
    // The hook is asked at both attempts, with rod 2's price of 10; the refusal to open at the
    // second lets the request go out.
    EXPECT_EQ(asked, (std::vector<int>{10, 10}));
    ASSERT_EQ(Sent("fish-n-chips/user/rod/upgrade"), 1u);
    EXPECT_EQ(Body("fish-n-chips/user/rod/upgrade")["upgradeType"].AsString(), "jokers");
    EXPECT_EQ(Body("fish-n-chips/user/rod/upgrade")["upgradeCostAmount"].AsInt64(), 10);
}

TEST_F(FishNChipsTest, TheCollectPopupCountsEachSpeciesAndShowsItsLastReward) {
    const std::string rewards =
        R"([{"type":"chips","amount":3000},{"type":"chips","amount":1000},{"type":"jokers","amount":2}])";
    // Each fish carries the position of its list entry as its reward. In the second case ID 4
    // stands at positions 0 and 2, so it counts "2x" and shows the last reward, jokers; the entry
    // with amount 0 adds no fish but still takes position 1.
    const struct {
        const char* name;
        std::string fish;
        std::vector<std::string> counts;  // "0x" for the rest
        std::vector<std::pair<int, std::string>> rewardTypes;
    } cases[] = {
        {"three of 2, one of 0",
         R"([{"ID":3,"Amount":3},{"ID":1,"Amount":1}])",
         {"1x", "0x", "3x"},
         {{2, "chips"}, {0, "chips"}}},
        {"one species, two rewards",
         R"([{"ID":4,"Amount":1},{"ID":2,"Amount":0},{"ID":4,"Amount":1}])",
         {"0x", "0x", "0x", "2x"},
         {{3, "jokers"}}},
        {"no fish", "[]", {}, {}},
    };
    for (const auto& c : cases) {
        Load(State("collectable", 1, 2, c.fish, 0, rewards));
        event->ShowCollectScene();
        auto* popup = Shown<CollectController>(Event::CollectSceneAddress);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(popup->fishTotalText->GetText(),
                  "<color=#ffffff>2(<color=#42bd2a>1<color=#ffffff>)");
        // The counting starts after a delay, and the extra time lets it finish before the texts
        // are read.
        loop.RunFor(CollectController::CountDelaySeconds + 1.5);
        for (int species = 0; species < FishNChips::SpeciesCount; ++species) {
            const auto index = static_cast<std::size_t>(species);
            // Species past the end of the case's list must read "0x", so a short row still checks
            // all the displays.
            const std::string expected = index < c.counts.size() ? c.counts[index] : "0x";
            EXPECT_EQ(popup->displayList[index]->amountText->GetText(), expected)
                << c.name << " species " << species;
        }
        popup->ShowRewards();
        int turned = 0;
        for (const auto& display : popup->displayList) {
            turned += display->Turned() ? 1 : 0;
        }
        // The number of turned displays must match too, so a display without a reward that turned
        // would be noticed.
        EXPECT_EQ(turned, static_cast<int>(c.rewardTypes.size())) << c.name;
        for (const auto& [species, type] : c.rewardTypes) {
            EXPECT_EQ(
                popup->displayList[static_cast<std::size_t>(species)]->rewardTypeText->GetText(),
                type)
                << c.name;
        }
        popup->CloseLayer();
        // The next case opens the same address, so this popup has to be gone first.
        ASSERT_TRUE(
            loop.RunUntil([&] { return !scenes->IsSceneOpen(Event::CollectSceneAddress); }, 10));
    }
    // Without a round total the brackets stay but are empty.
    EXPECT_EQ(CollectController::FishTotalText(5, std::nullopt),
              "<color=#ffffff>5(<color=#42bd2a><color=#ffffff>)");
}

TEST_F(FishNChipsTest, AFishWithoutADisplayOrRewardIsSkipped) {
    Load(State("collectable", 1, 7, "[]", 0, R"([{"type":"chips","amount":3000}])"));
    // The fish come in through a collect answer because it is stored as sent: loading the list
    // would replace these RewardIds by positions.
    event->Controller().Collect();
    backend->Answer(
        "fish-n-chips/game/rewards/collect",
        Answer(State("collectable", 1, 7,
                     R"([{"ID":10,"Amount":1,"RewardId":0},{"ID":2,"Amount":1,"RewardId":5}])", 0,
                     R"([{"type":"chips","amount":3000}])")));
    event->ShowCollectScene();
    auto* popup = Shown<CollectController>(Event::CollectSceneAddress);
    ASSERT_NE(popup, nullptr);
    log.lines.clear();
    loop.RunFor(CollectController::CountDelaySeconds + 1);
    for (const auto& display : popup->displayList) {
        EXPECT_FALSE(display->HasReward());
    }
    // The first fish has a valid reward but an ID without a display, and the second has a display
    // but points at reward 5 of a list of one. Both are skipped, with a single line between them.
    EXPECT_EQ(Lines("fish without a species or reward skipped"), 1u);
}

TEST_F(FishNChipsTest, TheTabAndThePlayerLineReadTheState) {
    GameData data;
    data.Status = "running";
    data.RodId = 2;
    data.Rods = std::vector<FishNChips::Rod>(1);
    data.Rods->front().RodId = 2;
    data.Rods->front().Options.FishLimit = 10;
    data.FishTotal = 40;
    // The limit comes from the rod whose RodId matches the held one. Without a round total the
    // part before the slash stays empty and the progress is 0; with 3 it is 3 / 10 = 0.3.
    EXPECT_EQ(FishNChips::Teaser::TabTeaser::ValuesOf(data).label, "/10");
    EXPECT_EQ(FishNChips::Teaser::TabTeaser::ValuesOf(data).progress, 0);
    data.FishRoundTotal = 3;
    const auto values = FishNChips::Teaser::TabTeaser::ValuesOf(data);
    EXPECT_EQ(values.label, "3/10");
    EXPECT_FLOAT_EQ(values.progress, 0.3F);
    EXPECT_EQ(values.total, "40");
    EXPECT_EQ(FishNChips::FishNChipsLine::Describe(data),
              "Fishing: running | rod 2 | 3/10 | fish 40");
    // Rod 7 is not in the list, so there is no limit to show and the line ends its count with a
    // bare slash.
    data.RodId = 7;
    EXPECT_EQ(FishNChips::FishNChipsLine::Describe(data),
              "Fishing: running | rod 7 | 3/ | fish 40");
}

}  // namespace
}  // namespace fishnchipstest
