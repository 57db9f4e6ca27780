// The journey feature on a manual clock: its derived state from status answers, the node it
// plays next, the type strings, the countdown, the open and continue routes, map starts with
// and without jokers, the store purchase of a map, the task pushes and a node's collection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/leagues/rudevavjourney/JourneyFixture.h"
#include "features/leagues/rudevavjourney/RudevavJourneyParser.h"

namespace journeytest {
namespace {

using RudevavJourney::Enums::JourneyStatus;
using RudevavJourney::Enums::NodeType;
using RudevavJourney::Enums::TaskType;
// Two days and four hours after Epoch, 187200 seconds, so no countdown runs out in the tests that
// use it.
constexpr std::int64_t Future = Epoch + 2 * 86400 + 4 * 3600;

TEST_F(JourneyTest, StatusAndNotificationFollowTheStarsAndTheReportedStatus) {
    struct Case {
        int reported, total, collected, achieved;
        JourneyStatus status;
        bool notification;
    };
    // The stars can lift a running journey to Collectable: reported 2 with 12 of 12 collected. A
    // reported 3 is Collectable even at 5 of 12, and a reported 4 or 0 stays Finished or Failed
    // whatever the stars say. Achieved stars notify only while the journey is running or
    // collectable, so the two stars of a failed one stay silent.
    const Case cases[] = {
        {2, 12, 3, 1, JourneyStatus::Running, true},
        {2, 12, 3, 0, JourneyStatus::Running, false},
        {2, 12, 12, 1, JourneyStatus::Collectable, true},
        {4, 12, 12, 1, JourneyStatus::Finished, false},
        {4, 12, 3, 2, JourneyStatus::Finished, false},
        {0, 12, 3, 2, JourneyStatus::Failed, false},
        {3, 12, 5, 2, JourneyStatus::Collectable, true},
    };
    // One feature takes all the rows in turn, so each status must fully replace the one before.
    MakeFeature();
    for (const auto& c : cases) {
        SetStatus(StatusData(c.reported, "forest", c.total, c.collected, c.achieved, Future));
        EXPECT_EQ(feature->Status(), c.status) << c.reported << " " << c.collected;
        EXPECT_EQ(feature->HasNotification(), c.notification) << c.reported << " " << c.achieved;
    }
}

TEST_F(JourneyTest, StatusesReadAsNumbersOrNamesAndAStatusWithoutDataChangesNothing) {
    MakeFeature();
    // Only one of four stars is collected, so Collectable can come from the status name alone.
    SetStatus(R"({"Status": "collectable", "Map": "m", "StarsTotal": 4, "StarsCollected": 1})");
    EXPECT_EQ(feature->ReportedStatus(), JourneyStatus::Collectable);
    // A response without data must not clear the state: the map and the star total are still those
    // of the previous status.
    feature->SetStatusData(StatusResponse{});
    EXPECT_EQ(feature->CurrentMap(), "m");
    EXPECT_EQ(feature->StarsTotal(), 4);
}

TEST_F(JourneyTest, TheLatestGameNodeIsTheHighestRunningOneWithStarsToEarnElseTheHighestGameNode) {
    struct Case {
        const char* name;
        std::vector<std::string> nodes;
        int expected;  // 0: none
    };
    // In the first row node 5 is a higher game node but not running, and node 6 is running but a
    // reward, so node 3 wins. In the second no game node runs, so the highest one, 4, is taken and
    // the reward node 7 is passed over. In the third node 1 runs but has earned both stars, so the
    // choice falls back to node 2 although it is not running.
    const Case cases[] = {
        {"two running with stars to earn",
         {Node(1, 2, "task-game", 2, 0, 0), Node(3, 2, "task-game", 2, 1, 0),
          Node(5, 0, "task-game"), Node(6, 2, "reward-milestone", 0)},
         3},
        {"every game node finished",
         {Node(2, 3, "task-game", 2, 0, 2), Node(4, 3, "task-game", 2, 1, 1),
          Node(7, 2, "reward-final", 0)},
         4},
        {"the running one has earned all",
         {Node(1, 2, "task-game", 2, 2, 0), Node(2, 0, "task-game")},
         2},
        {"no game node", {Node(1, 2, "reward-milestone", 0), Node(2, 2, "task-video")}, 0},
    };
    MakeFeature();
    for (const auto& c : cases) {
        SetStatus(StatusData(2, "m", 12, 0, 0, Future, c.nodes));
        const auto* node = feature->LatestGameNode();
        // The node indexes here start at 1, so 0 is free to stand for a null result.
        EXPECT_EQ(node ? node->index : 0, c.expected) << c.name;
    }
    // The last row left the feature without a game node, so playing must log an error and start
    // nothing.
    feature->PlayLatestGame();
    EXPECT_TRUE(playedGames.empty());
    EXPECT_EQ(Lines(errors, "no game node to play on map m"), 1);
}

// The match is case-sensitive and has no fallback but Undefined, so "Task-Game" and "SPIN-COUNT"
// are not recognised. A changed spelling in the backend would show up as Undefined and not as an
// error.
TEST_F(JourneyTest, TypeStringsCompareExactly) {
    const std::pair<const char*, NodeType> nodes[] = {
        {"task-game", NodeType::Game},
        {"task-video", NodeType::Video},
        {"reward-milestone", NodeType::RewardMilestone},
        {"reward-final", NodeType::RewardFinal},
        {"Task-Game", NodeType::Undefined},
        {"", NodeType::Undefined},
    };
    for (const auto& [text, type] : nodes) {
        EXPECT_EQ(RudevavJourney::Enums::NodeTypeOf(text), type) << text;
    }
    const std::pair<const char*, TaskType> tasks[] = {
        {"spin-count", TaskType::SpinCount},
        {"spin-count-min-bet", TaskType::SpinCountMinBet},
        {"bet-amount-sum", TaskType::BetAmountSum},
        {"win-amount-sum", TaskType::WinAmountSum},
        {"win-amount-single", TaskType::WinAmountSingle},
        {"win-special", TaskType::WinSpecial},
        {"win-streak", TaskType::WinStreak},
        {"video-watch", TaskType::VideoWatch},
        {"SPIN-COUNT", TaskType::Undefined},
    };
    for (const auto& [text, type] : tasks) {
        EXPECT_EQ(RudevavJourney::Enums::TaskTypeOf(text), type) << text;
    }
}

TEST_F(JourneyTest, FinalNodeAndCollections) {
    MakeFeature();
    SetStatus(StatusData(2, "m", 2, 2, 0, Future,
                         {Node(1, 3, "task-game"), Node(2, 2, "reward-final", 0)}));
    ASSERT_NE(feature->FinalNode(), nullptr);
    feature->CollectFinalReward();
    // The request names the node by its index, here 2, in the field "slug".
    EXPECT_EQ(LastBody("journey3/node/reward/collect")["slug"].AsInt64(), 2);
    backend.Answer("journey3/node/reward/collect", R"({"status": 200})");
    EXPECT_EQ(backend.Sent(StatusPath), 1u) << "a collected node refreshes";
    backend.Answer(StatusPath, Envelope(StatusData(4, "m", 2, 2, 0, Future)));

    // This status has no node of the type "reward-final", so FinalNode has nothing to offer and
    // the collection stops with a log line.
    SetStatus(StatusData(2, "m", 2, 0, 0, Future, {Node(1, 2, "task-game")}));
    feature->CollectFinalReward();
    // Sent counts from the start of the test, so 1 is still the request from the first collection.
    EXPECT_EQ(backend.Sent("journey3/node/reward/collect"), 1u) << "no final node, nothing sent";
    EXPECT_EQ(Lines(errors, "has no final node"), 1);

    Feature::CollectNode(1);
    // The status count stays at the 1 reached after the successful collection, since only a
    // success asks for a new status.
    backend.Answer("journey3/node/reward/collect", R"({"status": 500})", 500);
    EXPECT_EQ(backend.Sent(StatusPath), 1u) << "a failed collection refreshes nothing";
}

TEST_F(JourneyTest, TheCountdownRefreshesOnceAtAFutureEndAndNeverForAPastOne) {
    MakeFeature();
    // The end lies five seconds before Epoch. If a past end counted as reached, the feature would
    // refresh at once, and again with each answer that repeats it.
    SetStatus(StatusData(2, "m", 12, 0, 0, Epoch - 5));
    loop.RunFor(3);
    EXPECT_EQ(backend.Sent(StatusPath), 0u) << "an end in the past starts no countdown";

    SetStatus(StatusData(2, "m", 12, 0, 0, Epoch + 10));
    EXPECT_GT(feature->TimeLeft().count(), 0);
    // Five seconds stay short of the end and the six that follow go past it, so the single refresh
    // is tied to the end itself.
    loop.RunFor(5);
    EXPECT_EQ(backend.Sent(StatusPath), 0u);
    loop.RunFor(6);
    EXPECT_EQ(backend.Sent(StatusPath), 1u);
    // The answer repeats the same end, which has passed by now, with the journey finished. Five
    // more seconds without a request show that the refresh does not feed itself.
    backend.Answer(StatusPath, Envelope(StatusData(4, "m", 12, 0, 0, Epoch + 10)));
    loop.RunFor(5);
    EXPECT_EQ(backend.Sent(StatusPath), 1u) << "the ended journey's answer starts none";
}

// The first countdown would end at 5 s, but after 2 s a status with its end at 20 s replaces it.
// At 12 s the old end has passed without a request, and at 22 s exactly one has gone out. Two
// loops running side by side would have sent one for the old end as well.
TEST_F(JourneyTest, ANewStatusStopsTheRunningCountdown) {
    MakeFeature();
    SetStatus(StatusData(2, "m", 12, 0, 0, Epoch + 5));
    loop.RunFor(2);
    SetStatus(StatusData(2, "m", 12, 0, 0, Epoch + 20));
    loop.RunFor(10);
    EXPECT_EQ(backend.Sent(StatusPath), 0u) << "the first loop ended with the new status";
    loop.RunFor(10);
    EXPECT_EQ(backend.Sent(StatusPath), 1u);
}

TEST_F(JourneyTest, OpenJourneyMapContinuesASingleRunningMapAndOtherwiseShowsTheSelection) {
    struct Case {
        const char* name;
        int status;
        int collected;
        std::vector<std::string> maps;
        std::vector<std::string> expected;
        std::vector<std::string> played;
    };
    const std::string selection = "overlay " + std::string(Feature::MapSelectionAddress);
    // A single map goes on by its derived status: running plays the game of its node, and 12 of 12
    // stars make it collectable and open the treasure. A failed map has nothing to continue and
    // leads to the selection. With three maps the player has to choose, even though one of them is
    // running.
    const Case cases[] = {
        {"one map, running", 2, 0, {Map("a", 2)}, {}, {"slot-a"}},
        {"one map, collectable",
         2,
         12,
         {Map("a", 2)},
         {"popup " + std::string(Feature::TreasureAddress)},
         {}},
        {"one map, failed", 0, 0, {Map("a", 0)}, {selection}, {}},
        {"three maps, running", 2, 0, {Map("a", 2), Map("b", 0), Map("c", 1, 50)}, {selection}, {}},
    };
    MakeFeature();
    for (const auto& c : cases) {
        opened.clear();
        playedGames.clear();
        SetStatus(StatusData(c.status, "a", 12, c.collected, 0, Future,
                             {Node(1, 2, "task-game", 2, 0, 0, "slot-a")}));
        feature->OpenJourneyMap();
        // The decision needs the number of maps, so the popup, overlay or game follows only after
        // this answer.
        backend.Answer(MapsPath, Maps(c.maps));
        EXPECT_EQ(opened, c.expected) << c.name;
        EXPECT_EQ(playedGames, c.played) << c.name;
    }
    opened.clear();
    feature->OpenJourneyMap();
    // A successful answer without Maps opens nothing and logs the error, so a missing list is not
    // treated as an empty selection.
    backend.Answer(MapsPath, R"({"status": 200, "Data": {}})");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Lines(errors, "JourneyFeature OpenJourneyMap - mapResponse.Data.Maps is not set!"),
              1);
}

TEST_F(JourneyTest, ContinueJourneyGoesWhereTheJourneyStands) {
    MakeFeature();
    // A finished journey has no game to continue, so the player is sent to choose the next map.
    SetStatus(StatusData(4, "a", 12, 3, 0, Future));
    feature->ContinueJourney();
    EXPECT_EQ(opened,
              std::vector<std::string>{"overlay " + std::string(Feature::MapSelectionAddress)});
    EXPECT_FALSE(overlayParameter.has_value()) << "the selection loads the maps itself";

    opened.clear();
    // Raising the activation level makes the feature inactive. The two calls that follow produce a
    // single help popup between them and no overlay.
    feature->featureActivateLevel = 5;
    feature->ContinueJourney();
    feature->ShowMapSelection();
    EXPECT_EQ(opened, std::vector<std::string>{"popup " + std::string(Feature::HelpAddress)})
        << "an inactive feature shows its help and no selection";
    level = 2;
    feature->OpenMainScene("");
    EXPECT_EQ(backend.Sent(MapsPath), 0u) << "below the activation level nothing opens";
}

TEST_F(JourneyTest, ActivateMapPaysJokersOnlyForAPriceAndRefreshesAfterEverySelection) {
    MakeFeature();
    // The returned task completes only after two answers, the selection's and then the status
    // refresh's. The test supplies them in that order before it reads the result.
    auto free = feature->ActivateMap("a", 0);
    backend.Answer(SelectPath, R"({"status": 200})");
    EXPECT_TRUE(bailouts.empty()) << "a free map checks no wallet";
    EXPECT_EQ(LastBody(SelectPath).Dump(),
              R"({"deviceId":"device-1","sessionId":"session-1","map":"a","price":0})");
    // The game to start is taken from this refreshed status: its running node names "slot-a".
    // Playing before the answer would use the nodes of the previous map.
    backend.Answer(StatusPath, Envelope(StatusData(2, "a", 12, 0, 0, Future,
                                                   {Node(1, 2, "task-game", 2, 0, 0, "slot-a")})));
    ASSERT_TRUE(free.IsCompleted());
    EXPECT_TRUE(free.Result());
    EXPECT_EQ(opened,
              (std::vector<std::string>{"close " + std::string(Feature::NewStartAddress),
                                        "close " + std::string(Feature::MapSelectionAddress)}));
    EXPECT_EQ(playedGames, std::vector<std::string>{"slot-a"});

    opened.clear();
    // The wallet holds fewer than 50 jokers at this point. The price goes to the bailout, the
    // start popup closes, and the task ends with false without a request.
    auto poor = feature->ActivateMap("b", 50);
    loop.RunFrames(3);
    ASSERT_TRUE(poor.IsCompleted());
    EXPECT_FALSE(poor.Result());
    EXPECT_EQ(bailouts, std::vector<std::int32_t>{50});
    EXPECT_EQ(opened, std::vector<std::string>{"close " + std::string(Feature::NewStartAddress)});
    EXPECT_EQ(backend.Sent(SelectPath), 1u) << "too few jokers send nothing";

    opened.clear();
    // Now 60 jokers cover the price of 50, so the request goes out and the failure comes from the
    // backend instead.
    jokers = 60;
    auto failed = feature->ActivateMap("b", 50);
    backend.Answer(SelectPath, R"({"status": 500})", 500);
    EXPECT_EQ(LastBody(SelectPath)["price"].AsInt64(), 50);
    // The status is refreshed after a failed selection too, and the task waits for that answer
    // before it returns false.
    backend.Answer(StatusPath, Envelope(StatusData(4, "", 0, 0, 0, 0)));
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result());
    EXPECT_TRUE(opened.empty()) << "a failed selection leaves the selection open";
    // The one game is the one from the free map, so the failed start has played nothing.
    EXPECT_EQ(playedGames.size(), 1u);
}

// A purchase goes through three stages: the buy request, which must return a cart id, the store
// purchase with that cart, and the store's success or failure. PurchasePending holds between the
// store purchase and its outcome, and only in that time is a success taken as the map's.
TEST_F(JourneyTest, AMapPurchaseTakesTheNextStoreSuccessOfAnyProductAndEndsWithAFailure) {
    MakeFeature();
    RudevavJourney::GetMapsResponse::SelectableMap map;
    map.Slug = "ocean";
    map.ShopItem = RudevavJourney::GetMapsResponse::ShopItem{};
    map.ShopItem->MobileUsdPrice = 499;

    feature->PurchaseMap(nullptr);
    EXPECT_EQ(Lines(errors, "PurchaseMap param selectedMap is null"), 1);

    feature->PurchaseMap(&map);
    EXPECT_EQ(LastBody(BuyPath)["map"].AsString(), "ocean");
    // Without a cart id the store must not be called, since the purchase could not be assigned to
    // a cart. The error names the map's slug.
    backend.Answer(BuyPath, R"({"status": 200, "Data": {}})");
    EXPECT_EQ(Lines(errors, "PurchaseMap response ShoppingCartId ist not set Slug:ocean"), 1);
    EXPECT_TRUE(purchases.empty());

    feature->PurchaseMap(&map);
    backend.Answer(BuyPath, R"({"status": 200, "Data": {"ShoppingCartId": "cart-secret-7"}})");
    ASSERT_EQ(purchases.size(), 1u);
    // Each recorded purchase is the product and the cart id separated by a space, so the part
    // behind the first space is the cart.
    EXPECT_EQ(purchases[0].substr(purchases[0].find(' ') + 1), "cart-secret-7");
    EXPECT_EQ(Lines(prints, "Map Select Scene PressPurchase - productIdentifier"), 1);
    // The request framework's own answer line is core's to mask; the journey's lines never
    // carry the cart.
    for (const auto& line : prints) {
        EXPECT_TRUE(line.starts_with("Result: ") || line.find("cart-secret-7") == std::string::npos)
            << line;
    }
    EXPECT_TRUE(feature->PurchasePending());
    // The id is changed so that it belongs to another product. The success is accepted all the
    // same, because the pending purchase does not compare ids.
    product.definition.id = "another_product";
    success.Raise(product);
    EXPECT_FALSE(feature->PurchasePending());
    // The success caused a status request, and its answer brings the node whose game "slot-o" is
    // started. No selection request is needed on this route.
    backend.Answer(StatusPath, Envelope(StatusData(2, "ocean", 12, 0, 0, Future,
                                                   {Node(1, 2, "task-game", 2, 0, 0, "slot-o")})));
    EXPECT_EQ(playedGames, std::vector<std::string>{"slot-o"});
    EXPECT_EQ(opened.back(), "close " + std::string(Feature::MapSelectionAddress));
    EXPECT_EQ(backend.Sent(SelectPath), 0u) << "a bought map is started by the backend";

    feature->PurchaseMap(&map);
    backend.Answer(BuyPath, R"({"status": 200, "Data": {"ShoppingCartId": "cart-2"}})");
    // The failure ends the wait, so the success raised next finds no pending purchase. The status
    // count therefore stays at the 1 from the first purchase.
    failure.Raise(product);
    EXPECT_FALSE(feature->PurchasePending());
    success.Raise(product);
    loop.RunFrames(3);
    EXPECT_EQ(backend.Sent(StatusPath), 1u) << "a success after the failure belongs to nobody";
}

TEST_F(JourneyTest, AchievedPushesRaiseOneEventPerTaskAndRefreshOnceWhileInFlight) {
    MakeFeature();
    RudevavJourney::RudevavJourneyParser parser;
    std::vector<int> achieved;
    std::vector<std::pair<int, int>> progressed;
    // Records each id and passes it on to the feature, which asks for a new status on every call.
    // This joins the parser and the feature the way the refresh check below needs.
    parser.TaskAchieved.Subscribe([&](std::int32_t id) {
        achieved.push_back(id);
        feature->TaskAchieved(id);
    });
    parser.TaskProgressed.Subscribe(
        [&](std::int32_t id, std::int32_t p) { progressed.emplace_back(id, p); });
    // Wraps a payload in the envelope of a user message, so the cases below differ only in their
    // event and nodes.
    const auto push = [&](const std::string& payload) {
        parser.ParseMessage(json::Value::Parse(
            R"({"s": "", "target": "user", "type": "journey3", "payload": )" + payload + "}"));
    };
    // Three tasks spread over two nodes: the ids must arrive one by one, in the order of the nodes
    // and of the tasks within them. They cause three refresh calls, of which one request goes out.
    push(
        R"({"event": "task-achieved", "nodes": [{"tasks": [{"id": 11}, {"id": 12}]}, {"tasks": [{"id": 31}]}]})");
    EXPECT_EQ(achieved, (std::vector<int>{11, 12, 31}));
    loop.RunFrames(3);
    EXPECT_EQ(backend.Sent(StatusPath), 1u) << "identical refreshes in flight are dropped";

    push(R"({"event": "task-progress", "nodes": [{"tasks": [{"id": 11, "progress": 40}]}]})");
    EXPECT_EQ(progressed, (std::vector<std::pair<int, int>>{{11, 40}}));

    // An unknown event is only logged as a warning, unlike a known event with missing fields,
    // which throws.
    push(R"({"event": "task-expired", "nodes": []})");
    EXPECT_EQ(Lines(warnings, "task-expired <- not processed"), 1);

    achieved.clear();
    // The first node is complete and the second has no tasks. Events are raised while the nodes
    // are read, not gathered first, so task 5 has been announced by the time the exception is
    // thrown. A caller must expect subscribers to have run even though parsing failed.
    EXPECT_THROW(
        push(R"({"event": "task-achieved", "nodes": [{"tasks": [{"id": 5}]}, {"id": 2}]})"),
        std::exception);
    EXPECT_EQ(achieved, std::vector<int>{5}) << "events before the bad node stand";
    // A message without a payload throws too, as does a progress event whose task carries no
    // progress value.
    EXPECT_THROW(parser.ParseMessage(json::Value::Parse(R"({"type": "journey3"})")),
                 std::exception);
    EXPECT_THROW(push(R"({"event": "task-progress", "nodes": [{"tasks": [{"id": 5}]}]})"),
                 std::exception);
}

}  // namespace
}  // namespace journeytest
