// The daily bonus calendar's event and requests on a manual clock: activation with and
// without a theme, the tree's fix-ups and derived values, each purchase's path and body with
// the balance after it, the payment reloads, pushes, reward keys, theme slugs and the
// last-week reminder.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DailyBonusCalendarFixture.h"
#include "core/base/SerializedReward.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserType.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarRequests.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"

namespace dbctest {
namespace {

using features::calendars::DailyBonusCalendar::RebuildTalentsConfig;
using features::calendars::DailyBonusCalendar::RewriteEmptyWinners;
using features::calendars::DailyBonusCalendar::TalentsFactoryHelper;
using RewardState = DataResponse::DayConfig::RewardState;

// Runs an answer through the same steps in a fixed order with no event or backend involved. The
// text must be rewritten before it is parsed, because both the mapping and RebuildTalentsConfig
// work on the rewritten form. RebuildTalentsConfig gets the parsed object and the raw text
// together and fills the talent levels into the response that Read has already mapped.
DataResponse Mapped(const std::string& answer) {
    const std::string text = RewriteEmptyWinners(answer);
    const auto object = json::Value::Parse(text);
    auto response = json::Read<DataResponse>(object, "test");
    RebuildTalentsConfig(response, object, text);
    return response;
}

// The rewrite is a plain text match on the key followed directly by an empty array, at any depth.
// One space after the colon is enough to leave the text alone, and a list with a winner in it is
// never touched.
TEST(DailyBonusCalendarTree, RewritesOnlyTheExactEmptyWinnersText) {
    EXPECT_EQ(RewriteEmptyWinners(R"({"winners":[],"a":{"winners":[]}})"),
              R"({"winners":{},"a":{"winners":{}}})");
    EXPECT_EQ(RewriteEmptyWinners(R"({"winners": []})"), R"({"winners": []})");
    EXPECT_EQ(RewriteEmptyWinners(R"({"winners":[{"avatarData":{}}]})"),
              R"({"winners":[{"avatarData":{}}]})");
}

TEST(DailyBonusCalendarTree, DoorStatesFollowBoughtBeforeActiveAndPlusActiveFirst) {
    struct Case {
        bool active, bought, plusActive, plusBought;
        RewardState status, plus;
    };
    // Columns are active, bought, plusActive, plusBought. Row one is active and bought at once and
    // must read Purchased, so bought is looked at first for the door. Rows three and four show the
    // difference between the two rules: a bought but inactive plus reward stays Locked, while a
    // bought but inactive door is Purchased.
    const std::vector<Case> cases{
        {true, true, true, false, RewardState::Purchased, RewardState::Open},
        {true, false, true, true, RewardState::Open, RewardState::Purchased},
        {false, false, false, true, RewardState::Locked, RewardState::Locked},
        {false, true, false, false, RewardState::Purchased, RewardState::Locked},
    };
    for (const auto& c : cases) {
        DataResponse::DayConfig door;
        door.Active = c.active;
        door.Bought = c.bought;
        door.PlusReward.Active = c.plusActive;
        door.PlusReward.Bought = c.plusBought;
        EXPECT_EQ(door.Status(), c.status) << c.active << c.bought;
        EXPECT_EQ(door.PlusRewardStatus(), c.plus) << c.plusActive << c.plusBought;
    }
}

// The output's first string carries one drawn number per character, so "4071" gives 4, 0, 7, 1 and
// the zero is kept. The second string "99" adds nothing, a character that is no digit is skipped,
// and an empty list or a null output gives no numbers.
TEST(DailyBonusCalendarTree, DrawnReadsTheFirstStringDigitByDigit) {
    struct Case {
        std::string output;
        std::vector<int> drawn;
    };
    const std::vector<Case> cases{
        {R"({"drawn": ["4071", "99"]})", {4, 0, 7, 1}},
        {R"({"drawn": ["4x7"]})", {4, 0, 7}},
        {R"({"drawn": []})", {}},
        {"null", {}},
    };
    for (const auto& c : cases) {
        const auto broadcast =
            json::Parse<DataResponse::Broadcast>(R"({"slug": "b", "output": )" + c.output + "}");
        EXPECT_EQ(broadcast.Drawn(), c.drawn) << c.output;
    }
}

// The default tree must survive the whole mapping: its winners end up as an empty map without a
// deserializing error in the log, and the three levels of speed-1 keep the order in which the
// document lists them, 100, 250, 400.
TEST_F(DailyBonusCalendarTest, AnAnswerMapsWithEmptyWinnersAndTalentLevelsInDocumentOrder) {
    const auto response = Mapped(Tree{}.Answer());
    ASSERT_TRUE(response.DailyBonusCalendar && response.DailyBonusCalendar->Data);
    const auto& tree = *response.DailyBonusCalendar->Data;
    EXPECT_TRUE(tree.Winners.empty());
    EXPECT_EQ(Lines("Error deserializing"), 0u);
    ASSERT_TRUE(tree.Talents && tree.Talents->Config);
    const auto& speed = tree.Talents->Config->at("speed-1");
    // An ASSERT, because the three index reads below would run past the end of a shorter list.
    ASSERT_EQ(speed.size(), 3u);
    EXPECT_EQ(speed[0].Price.Amount, 100);
    EXPECT_EQ(speed[1].Price.Amount, 250);
    EXPECT_EQ(speed[2].Price.Amount, 400);
    EXPECT_FALSE(tree.Calendar.IsCurrentDayCollected());
    EXPECT_EQ(tree.Broadcasts[0].Drawn(), (std::vector<int>{4, 0, 7, 1}));
}

TEST_F(DailyBonusCalendarTest, AConfThatDoesNotMapLeavesConfigUnsetAndTheAnswerUsable) {
    // Three ways for the levels to be unusable: a level that is a number, a list where an object
    // of levels belongs, and no conf at all. The talents object itself maps in each of them.
    const std::vector<std::string> broken{
        R"({"talents": {}, "conf": {"speed-1": {"a": 5}}})",
        R"({"talents": {}, "conf": {"speed-1": [1]}})",
        R"({"talents": {}})",
    };
    for (const auto& talents : broken) {
        // Starts each case with an empty log, as exactly one error line is expected per case and
        // earlier lines would add to the count.
        log.Take();
        Tree tree;
        tree.talents = talents;
        const auto response = Mapped(tree.Answer());
        ASSERT_TRUE(response.DailyBonusCalendar && response.DailyBonusCalendar->Data) << talents;
        const auto& data = *response.DailyBonusCalendar->Data;
        ASSERT_TRUE(data.Talents) << talents;
        EXPECT_FALSE(data.Talents->Config) << talents;
        // A field far from the talents still has its value, which shows that the error stays
        // inside the talent step and does not discard the rest of the answer.
        EXPECT_EQ(data.Collectables.Amount, 120) << talents;
        EXPECT_EQ(Lines("InitDataRequest - InternalFinalizeResponse Error: "), 1u) << talents;
    }
}

TEST_F(DailyBonusCalendarTest, ActivationReadsTheTreePreloadsThePassAndShowsTheLine) {
    Activate(R"({"variant": "default"})");
    EXPECT_EQ(backend->Sent(std::string(Initial)), 1u);
    // Activation only sends the request. Until the answer arrives there is no tree, so callers
    // have to cope with null data.
    EXPECT_FALSE(event->Data());
    backend->Answer(std::string(Initial), Tree{}.Answer());
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Collectables.Amount, 120);
    EXPECT_EQ(event->LastOpenDayIndex(), 3);
    ASSERT_EQ(productLoads.size(), 1u);
    EXPECT_EQ(productLoads[0], (Event::Services::PricePoints{{999, true}, {1999, true}}));

    Tree bought;
    bought.plusBought = true;
    // The returned task is dropped on purpose, since the answer is delivered by hand in the next
    // statement.
    event->RequestInitData().Forget();
    backend->Answer(std::string(Initial), bought.Answer());
    EXPECT_EQ(productLoads.size(), 1u) << "nothing is preloaded once the pass is bought";
}

// A missing variant and an empty one are treated alike: one log line, no request, and therefore no
// theme.
TEST_F(DailyBonusCalendarTest, AnEntryWithoutAVariantLogsAndAsksNothing) {
    for (const std::string output : {"{}", R"({"variant": ""})"}) {
        log.Take();
        Activate(output);
        EXPECT_EQ(Lines("DBC Variant is not set correctly in remote event"), 1u) << output;
        EXPECT_EQ(backend->sent.size(), 0u) << output;
        Activate(R"({"other": 1})");
    }
    // HandleReward changes the key in place. With no theme held "raffle" comes back as it went in,
    // whereas an active egypt theme would turn it into "raffle-egypt".
    std::string key = "raffle";
    core::data::SerializedReward reward;
    event->HandleReward(key, reward);
    EXPECT_EQ(key, "raffle");
}

// Covers two kinds of failure after a good load: a server error, and a 200 answer whose calendar
// does not map. In both the tree with its balance of 120 has to stay.
TEST_F(DailyBonusCalendarTest, AFailedReadKeepsTheHeldTree) {
    Loaded();
    event->RequestInitData().Forget();
    backend->Answer(std::string(Initial), R"({"status": 500, "errors": [{"code": 1}]})", 500);
    loop.RunFor(10);
    // The request may be sent again after a failure. Each further attempt is refused too until
    // none is in flight, so the test does not depend on the number of attempts or their spacing
    // within ten seconds.
    while (backend->InFlight(std::string(Initial))) {
        backend->Answer(std::string(Initial), R"({"status": 500})", 500);
        loop.RunFor(10);
    }
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Collectables.Amount, 120);
    event->RequestInitData().Forget();
    // The status says success but the calendar is a number instead of an object, so this reaches
    // the mapping and fails there rather than at the transport.
    backend->Answer(std::string(Initial), R"({"status": 200, "daily-bonus-calendar": 5})");
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Collectables.Amount, 120);
}

// One row of the purchase table. The send function triggers the request on a loaded event, and the
// other fields state what must have been sent and what must hold once it is answered.
struct PurchaseCase {
    std::string name;
    std::function<void(Event&)> send;
    std::string path;
    std::string body;  // the own fields, as JSON
    int balanceAfter;  // with the answer's tree of 120
    // Whether a read of the whole tree is in flight right after the purchase was answered.
    bool reloads;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchaseCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyBonusCalendarPurchaseTest : public DailyBonusCalendarTest,
                                       public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(DailyBonusCalendarPurchaseTest, SendsItsPathAndBodyAndAppliesTheAnswer) {
    const auto& c = GetParam();
    Loaded();
    c.send(*event);
    // The request is looked for only after two frames, not straight after the call.
    loop.RunFrames(2);
    ASSERT_EQ(LastPath(), c.path);
    auto body = LastBody();
    EXPECT_EQ(body["deviceId"].AsString(), "device-1");
    EXPECT_EQ(body["sessionId"].AsString(), "session-1");
    // The two common fields were checked above. Taking them out lets the remaining body be
    // compared as a whole, so an unexpected extra field fails the test as much as a missing one.
    body.Remove("deviceId");
    body.Remove("sessionId");
    EXPECT_EQ(body, json::Value::Parse(c.body));
    // A talent purchase is answered with the new level only, without a tree. The balance therefore
    // has to come from the price known to the client, and a reload has to follow. The other
    // purchases return a full tree, which replaces the held one and needs no reload.
    if (c.path.starts_with("daily-bonus-calendar2/user/talent/")) {
        backend->Answer(c.path, R"({"status": 200, "daily-bonus-calendar": {"data":
            {"currentLevel": 2, "maxLevel": 3}}})");
    } else {
        Tree after;
        // Differs from the loaded 120, so a balance of 70 can only come from this answer.
        after.currency = 70;
        after.boughtDoors = 5;
        backend->Answer(c.path, after.Answer());
    }
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Collectables.Amount, c.balanceAfter);
    EXPECT_EQ(backend->InFlight(std::string(Initial)), c.reloads);
}

// Days are zero-based, so BuyDay(4) is the fifth door. The flag of ExchangeJokers picks the path:
// false goes to the joker exchange, true to the booster, with the same body fields. A talent in
// calendar currency takes its price off at once, here 120 - 250 = -130, with no floor at zero. A
// talent paid in jokers leaves the 120 alone and sends the joker count and price with the name.
INSTANTIATE_TEST_SUITE_P(
    Requests, DailyBonusCalendarPurchaseTest,
    ::testing::Values(
        PurchaseCase{"fifth door", [](Event& e) { e.BuyDay(4); },
                     "daily-bonus-calendar2/user/day-reward/collect", R"({"day": 4})", 70, false},
        PurchaseCase{"plus reward", [](Event& e) { e.OpenPlusReward(2); },
                     "daily-bonus-calendar2/user/day-plus-reward/collect", R"({"day": 2})", 70,
                     false},
        PurchaseCase{"raffle ticket", [](Event& e) { e.BuyRaffleTicket("b1"); },
                     "daily-bonus-calendar2/user/raffle/ticket/buy", R"({"broadcast": "b1"})", 70,
                     false},
        PurchaseCase{"secondary", [](Event& e) { e.CollectSecondaries(); },
                     "daily-bonus-calendar2/user/secondary/collect", "{}", 70, false},
        PurchaseCase{"joker package", [](Event& e) { e.ExchangeJokers(25, false); },
                     "daily-bonus-calendar2/user/joker/exchange",
                     R"({"currentJokers": 40, "jokerAmount": 25})", 70, false},
        PurchaseCase{"booster", [](Event& e) { e.ExchangeJokers(15, true); },
                     "daily-bonus-calendar2/user/booster/buy",
                     R"({"currentJokers": 40, "jokerAmount": 15})", 70, false},
        PurchaseCase{"talent in calendar currency", [](Event& e) { e.BuyTalent("speed-1"); },
                     "daily-bonus-calendar2/user/talent/buy/dbc-currency",
                     R"({"talentName": "speed-1"})", 120 - 250, true},
        PurchaseCase{"talent priced dbccurrency at its maximum",
                     [](Event& e) { e.BuyTalent("marketing-1-1"); },
                     "daily-bonus-calendar2/user/talent/buy/dbc-currency",
                     R"({"talentName": "marketing-1-1"})", 120 - 90, true},
        PurchaseCase{"talent in jokers", [](Event& e) { e.BuyTalent("keeper-storekeeper-1"); },
                     "daily-bonus-calendar2/user/talent/buy/joker",
                     R"({"talentName": "keeper-storekeeper-1", "currentJokers": 40,
                         "jokerAmount": 20})",
                     120, true}));

TEST_F(DailyBonusCalendarTest, ADoorPurchaseRaisesTheDoorOfTheNewTreeAndAFailureNothing) {
    Loaded();
    std::vector<DataResponse::DayConfig> purchased;
    // The handler takes a copy of the door, so the checks do not depend on the tree that the event
    // holds later.
    event->DayPurchased.Subscribe([&](const auto& door) { purchased.push_back(door); });
    event->BuyDay(4);
    Tree after;
    // Five bought doors are days 0 to 4. Day 4 was not bought in the loaded tree, so the Bought
    // flag seen by the handler shows that the answer was applied before DayPurchased was raised.
    after.boughtDoors = 5;
    backend->Answer("daily-bonus-calendar2/user/day-reward/collect", after.Answer());
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0].Day, 4);
    EXPECT_TRUE(purchased[0].Bought);

    event->BuyDay(5);
    backend->Answer("daily-bonus-calendar2/user/day-reward/collect",
                    R"({"status": 400, "errors": [{"code": 400, "message": "no"}]})", 400);
    // The count stays at the one purchase from before, so a refusal raises nothing.
    EXPECT_EQ(purchased.size(), 1u);
    EXPECT_FALSE(event->Data()->Calendar.Rewards[5].Bought) << "a refused purchase changes nothing";
}

// Collecting changes a balance that is not part of the calendar's tree, so the trophy wallet has
// to be asked for separately, exactly once per collect.
TEST_F(DailyBonusCalendarTest, TheSecondaryCollectAsksForTheTrophyWallet) {
    Loaded();
    event->CollectSecondaries();
    backend->Answer("daily-bonus-calendar2/user/secondary/collect", Tree{}.Answer());
    EXPECT_EQ(walletRequests, 1);
}

// The clock after the payment runs 0.9, 1.1, 4.6 and 5.1 seconds. No read has gone out at 0.9, one
// at 1.1, still one at 4.6, and a second at 5.1 only if the first answer did not show the pass as
// bought.
TEST_F(DailyBonusCalendarTest, APaymentReadsAfterOneSecondAndAfterFiveWhileThePassIsNotBought) {
    for (const bool boughtByThen : {false, true}) {
        Loaded();
        // Loading sent a read of its own, which must not count towards those after the payment.
        backend->sent.clear();
        paymentSuccess.Raise();
        loop.RunFor(0.9);
        EXPECT_EQ(backend->Sent(std::string(Initial)), 0u);
        loop.RunFor(0.2);
        ASSERT_EQ(backend->Sent(std::string(Initial)), 1u);
        Tree tree;
        tree.plusBought = boughtByThen;
        backend->Answer(std::string(Initial), tree.Answer());
        loop.RunFor(3.5);
        EXPECT_EQ(backend->Sent(std::string(Initial)), 1u);
        loop.RunFor(0.5);
        EXPECT_EQ(backend->Sent(std::string(Initial)), boughtByThen ? 1u : 2u) << boughtByThen;
        if (!boughtByThen) {
            // Only the unbought case has a second read open. It is answered here so that none is
            // left over for the next round.
            backend->Answer(std::string(Initial), tree.Answer());
        }
        // Deactivates the event, which also drops its payment hook, so the next round starts from
        // a fresh activation.
        event->Refresh(nullptr);
    }
}

TEST_F(DailyBonusCalendarTest, DeactivationEndsThePaymentHookAndThePush) {
    Loaded();
    event->Refresh(nullptr);
    backend->sent.clear();
    paymentSuccess.Raise();
    // Six seconds is past both payment delays, so neither the early nor the late read can still be
    // waiting.
    loop.RunFor(6);
    EXPECT_EQ(backend->sent.size(), 0u);
    ASSERT_TRUE(event->Data()) << "the tree stays";
}

TEST_F(DailyBonusCalendarTest, PushesReplaceTheBalanceOnly) {
    struct Case {
        std::string message;
        int amount;
        std::size_t errors;
        int updates;
    };
    // The payload may be an object or a string holding JSON; both are read. A message without
    // payload and one about another event are passed over silently. Only collectables of the wrong
    // shape log an error, and then the balance stays and Updated is not raised.
    const std::vector<Case> cases{
        {R"({"payload": {"collectables": {"amount": 150}}})", 150, 0, 1},
        {R"({"payload": "{\"collectables\": {\"amount\": 151}}"})", 151, 0, 1},
        {R"({"s": "", "target": "user"})", 120, 0, 0},
        {R"({"payload": {"collectables": [1]}})", 120, 1, 0},
        {R"({"payload": {"event": "secondary-auto-collected", "secondary": {"a": 1}}})", 120, 0, 0},
    };
    Loaded();
    int updates = 0;
    event->Updated.Subscribe([&](Event&) { ++updates; });
    for (const auto& c : cases) {
        log.Take();
        // Each case starts from 120 again, otherwise an ignored message could not be told from one
        // that left the previous case's amount in place.
        event->MutableData()->Collectables.Amount = 120;
        updates = 0;
        event->ParseMessage(json::Value::Parse(c.message));
        loop.RunFrames(2);
        EXPECT_EQ(event->Data()->Collectables.Amount, c.amount) << c.message;
        EXPECT_EQ(Lines("Could not parse DBC Collectables from socket message: "), c.errors)
            << c.message;
        EXPECT_EQ(updates, c.updates) << c.message;
    }
}

// The door teaser depends on whether today's door is bought, the plus teaser on the pass and on
// showPlusOfferTeaser in the output, which counts as on when it is missing. The door teaser comes
// first in the list.
TEST_F(DailyBonusCalendarTest, LobbyTeasersFollowTodaysDoorThePassAndTheOutput) {
    struct Case {
        std::string output;
        bool todayBought;
        bool plusBought;
        std::vector<std::string> teasers;
    };
    const std::string door = "dailybonuscalendardefault/teaser/Lobby Teaser New Door";
    const std::string plus = "dailybonuscalendardefault/teaser/Lobby Plus Teaser";
    const std::vector<Case> cases{
        {R"({"variant": "default"})", false, false, {door, plus}},
        {R"({"variant": "default", "showPlusOfferTeaser": false})", false, false, {door}},
        {R"({"variant": "default"})", true, false, {plus}},
        {R"({"variant": "default"})", true, true, {}},
    };
    for (const auto& c : cases) {
        Activate(c.output);
        backend->Answer(std::string(Initial), Tree{}.Answer());
        // Works on a copy and hands it back through SetData, so the event sees one finished tree
        // rather than two separate edits.
        auto tree = *event->Data();
        // CurrentDay serves directly as the index into Rewards.
        tree.Calendar.Rewards[static_cast<std::size_t>(tree.Calendar.CurrentDay)].Bought =
            c.todayBought;
        tree.Plus.Bought = c.plusBought;
        event->SetData(tree);
        const auto list = event->GetTeaser(core::feature::TeaserType::Lobby);
        std::vector<std::string> addresses;
        for (const auto& teaser : list.value_or(core::feature::TeaserList{})) {
            addresses.push_back(teaser->AssetAddress());
        }
        EXPECT_EQ(addresses, c.teasers) << c.output << c.todayBought << c.plusBought;
        // With nothing to show the result is no list at all, not an empty one.
        EXPECT_EQ(list.has_value(), !c.teasers.empty());
        EXPECT_FALSE(event->GetTeaser(core::feature::TeaserType::Big))
            << "the theme has no big teaser";
        event->Refresh(nullptr);
    }
}

TEST_F(DailyBonusCalendarTest, ThePlusLayerOpensByItselfOncePerRun) {
    Activate(R"({"variant": "default", "forcePlusLayerOnStartup": true})");
    Tree bought;
    bought.plusBought = true;
    backend->Answer(std::string(Initial), bought.Answer());
    EXPECT_FALSE(event->PlusLayerAutoStarted()) << "not while the pass is bought";
    // The first answer without the pass opens the layer and the second must not. The theme has no
    // plus scene, so the single log line counts the attempts, and the flag is set even though the
    // scene could not be loaded.
    for (int answer = 0; answer < 2; ++answer) {
        event->RequestInitData().Forget();
        backend->Answer(std::string(Initial), Tree{}.Answer());
    }
    EXPECT_TRUE(event->PlusLayerAutoStarted());
    EXPECT_EQ(Lines("DBC PlusScene has not theme scene file to load!"), 1u);
}

TEST_F(DailyBonusCalendarTest, RewardKeysTakeTheThemeOnlyWhileOneIsHeld) {
    struct Case {
        std::string in;
        std::string egypt;
        std::string none;
    };
    // Columns are the key passed in, the key under the egypt theme and the key with no theme. Both
    // booster spellings become the same key, and both are rewritten even without a theme. A key
    // that does not belong to the calendar, such as chips, passes through unchanged.
    const std::vector<Case> cases{
        {"dailybonuscalendarspinbooster", "daily-bonus-calendar-booster-egypt",
         "daily-bonus-calendar-booster"},
        {"dailybonuscalendarbooster", "daily-bonus-calendar-booster-egypt",
         "daily-bonus-calendar-booster"},
        {"raffle", "raffle-egypt", "raffle"},
        {"dbcurrency", "dbcurrency-egypt", "dbcurrency"},
        {"chips", "chips", "chips"},
    };
    core::data::SerializedReward reward;
    for (const auto& c : cases) {
        // A fresh copy per call, because HandleReward overwrites its argument and the table is
        // used twice.
        std::string key = c.in;
        event->HandleReward(key, reward);
        EXPECT_EQ(key, c.none) << c.in;
    }
    Activate(R"({"variant": "egypt"})");
    for (const auto& c : cases) {
        std::string key = c.in;
        event->HandleReward(key, reward);
        EXPECT_EQ(key, c.egypt) << c.in;
    }
    EXPECT_TRUE(event->IsEgyptTheme());
    EXPECT_EQ(event->GetAssetAddressVariant("scenes/MainScene"),
              "dailybonuscalendaregypt/scenes/MainScene");
    EXPECT_EQ(event->GetRewardExtension("dbcmysterybox"),
              "dailybonuscalendaregypt/prefabs_dynamic/rewards/MysteryBox Reward Extension");
    // A reward without an extension of its own gives an empty string, not an address that cannot
    // be loaded.
    EXPECT_EQ(event->GetRewardExtension("chips"), "");
    EXPECT_EQ(event->GetLocalizedTextSlugVariant("previous_open", false),
              "dbc_egypt.previous_open");
    EXPECT_EQ(event->GetLocalizedTextSlugVariant("previous_open", true),
              "dbc_default.previous_open")
        << "no text mapping knows the themed slug";
}

TEST_F(DailyBonusCalendarTest, OpeningTheCalendarWithoutItsSceneLogsAndReadsAgain) {
    Loaded();
    backend->sent.clear();
    log.Take();
    // The argument picks the page: an empty one opens only the calendar, and "plus" goes on to the
    // plus scene.
    event->OpenMainScene("");
    EXPECT_EQ(Lines("DBC MainScene has not theme scene file to load!"), 1u);
    event->OpenMainScene("plus");
    EXPECT_EQ(Lines("DBC PlusScene has not theme scene file to load!"), 1u);
    // Two calls were made, yet after 1.1 seconds a single read has been sent.
    loop.RunFor(1.1);
    EXPECT_EQ(backend->Sent(std::string(Initial)), 1u);
}

// The steps build on each other. The stored year carries over from step to step and the log is not
// emptied, so the shown column is a running total and the order of the rows matters.
TEST_F(DailyBonusCalendarTest, TheReminderShowsOncePerDeviceYearInTheLastWeek) {
    struct Step {
        std::int64_t deviceTime;
        std::int64_t end;
        bool plusBought;
        std::size_t shown;
    };
    const std::int64_t dec31 = 1798675200;  // 2026-12-31 00:00 UTC
    const std::vector<Step> steps{
        {dec31, dec31 + 8 * 86400, false, 0},          // more than a week left
        {dec31, dec31 + 7 * 86400, false, 1},          // exactly a week: shows
        {dec31 + 3600, dec31 + 7 * 86400, false, 1},   // same year: not again
        {dec31 + 86400, dec31 + 7 * 86400, false, 2},  // 1 January: shows again
        {dec31 + 2 * 86400, dec31 - 86400, false, 2},  // ended, same year
        {dec31 + 400 * 86400, dec31, true, 2},         // next year but the pass is bought
    };
    Loaded();
    for (const auto& s : steps) {
        now = s.deviceTime;
        // End is an int of Unix seconds; the values used here stay below its limit.
        event->MutableData()->Calendar.End = static_cast<int>(s.end);
        event->MutableData()->Plus.Bought = s.plusBought;
        event->TryShowLastWeekReminder();
        EXPECT_EQ(Lines("DBC ReminderScene has not theme scene file to load!"), s.shown)
            << s.deviceTime;
    }
    // The preference holds the device's year of the last showing. The last step falls in 2028 with
    // the pass bought, so the 2027 proves that a reminder held back does not use up the year.
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref("dbc_week_reminder_today_shown_default", 0),
              2027);
}

// The key ends in the user id, so two users on one device keep separate choices. Setting the same
// value twice raises the change twice; subscribers have to accept repeats.
TEST_F(DailyBonusCalendarTest, TheSoundFlagIsStoredPerUserAndRaised) {
    EXPECT_EQ(Event::SoundStatusKey(), "DBC_SFX_u-7");
    std::vector<bool> raised;
    event->SoundStatusChanged.Subscribe([&](bool v) { raised.push_back(v); });
    event->SetSoundEnabled(false);
    event->SetSoundEnabled(false);
    EXPECT_EQ(raised, (std::vector<bool>{false, false}));
    EXPECT_FALSE(event->SoundEnabled());
}

}  // namespace
}  // namespace dbctest
