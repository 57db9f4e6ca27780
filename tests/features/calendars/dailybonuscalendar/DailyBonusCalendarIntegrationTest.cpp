// The daily bonus calendar against the backend emulator: the heartbeat activates it, the tree
// arrives and the player line shows it, a door purchase, the balance push of POST
// /__sim/dbc-currency, an entry without a theme, and a failing initial read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserType.h"
#include "core/network/socket/CasinoSocket.h"
#include "features/calendars/dailybonuscalendar/BuyDayRewardView.h"
#include "features/calendars/dailybonuscalendar/BuyDayScene.h"
#include "features/calendars/dailybonuscalendar/CollectPlusScene.h"
#include "features/calendars/dailybonuscalendar/CurrencyShopScene.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/MainScene.h"
#include "features/calendars/dailybonuscalendar/NotEnoughCurrencyScene.h"
#include "features/calendars/dailybonuscalendar/PlusScene.h"
#include "features/calendars/dailybonuscalendar/PurchaseBox.h"
#include "features/calendars/dailybonuscalendar/PurchaseItem.h"
#include "features/calendars/dailybonuscalendar/RaffleView.h"
#include "features/calendars/dailybonuscalendar/TalentUpgradeScene.h"
#include "features/calendars/dailybonuscalendar/TalentUpgradeSlot.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryView.h"
#include "features/calendars/dailybonuscalendar/TicketBuyScene.h"
#include "features/calendars/dailybonuscalendar/TicketSlot.h"
#include "features/calendars/dailybonuscalendar/UpcomingRaffleDetailsView.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "support/ClockSpeed.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"
#include "ui/SwitchViewManager.h"

namespace dbcintegration {
namespace {

using features::calendars::DailyBonusCalendar::DataResponse;
using features::calendars::DailyBonusCalendar::Event;
namespace DailyBonusCalendar = features::calendars::DailyBonusCalendar;

// Shown puts this prefix before the scene name, so it finds popups of the default theme. The Egypt
// test looks at the player lines instead.
constexpr std::string_view Scenes = "dailybonuscalendardefault/scenes/";

// The shop test empties the boosters on the client alone: the calendar's read a second after it
// opens brings them back, and at a faster clock that second is a quarter of one of a loaded
// machine. It runs in real time.
double SpeedFor(const ::testing::TestInfo* test) {
    // The comparison is by exact name. If the test is renamed, this string has to change with it,
    // or the test goes back to the common clock speed.
    const bool racesTheRead = test && std::string_view(test->name()) ==
                                          "ShortCurrencyLeadsToTheShopWhoseEmptyBoosterIsHidden";
    return racesTheRead ? 1 : testsupport::ClockSpeed();
}

class DailyBonusCalendarIntegrationTest : public apptest::StartUpTest {
protected:
    // The speed has to be known when the base is constructed, so it is taken from the test that is
    // currently running rather than set later in SetUp.
    DailyBonusCalendarIntegrationTest()
        : StartUpTest(SpeedFor(::testing::UnitTest::GetInstance()->current_test_info())) {}

    // Compares whole lines, prefix included, over everything written so far. A line from an
    // earlier step also counts, so a wait needs a text that first appears with the awaited change.
    bool PlayerWrote(const std::string& text) const {
        return std::find(player.begin(), player.end(), "[player] " + text) != player.end();
    }
    // Gives the first controller of the wanted type in an open popup's scene. It returns null when
    // the popup is not open, has no scene yet or lacks the controller, so it can be polled inside
    // RunUntil until the popup is ready.
    template <class Controller>
    static Controller* Shown(std::string_view name) {
        const auto* handle = ShownPopup(std::string(Scenes) + std::string(name));
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<Controller>() : std::vector<Controller*>{};
        return found.empty() ? nullptr : found.front();
    }
    // Started, the calendar's tree held and its main scene open with the strip built.
    void OpenCalendar() {
        // The ASSERT macros return from the enclosing function without a value, which is why this
        // helper and ShortenCurrencyTo are void.
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // The calendar is opened after its tree has arrived, so the strip is built from real
        // doors.
        ASSERT_TRUE(RunUntil([&] { return Active() && Event::Instance()->Data().has_value(); }));
        Event::Instance()->ShowCalendar();
        // The player line counts doors from 1 while the data counts from 0: today's door 5 is
        // Rewards[4], and bought 1-4 are days 0 to 3.
        ASSERT_TRUE(RunUntil([&] {
            return PlayerWrote("Calendar: today door 5 | bought 1-4 | locked 6-24 | currency 120");
        })) << ::testing::PrintToString(player);
        EXPECT_TRUE(PlayerWrote("Opened overlay dailybonuscalendardefault/scenes/MainScene"));
    }
    // The balance is changed on the emulator and comes back to the client as a push, so both sides
    // agree afterwards. The emulator takes a difference: going from 120 to 20 posts -100. The wait
    // at the end keeps the caller from acting on the old balance.
    void ShortenCurrencyTo(int amount) {
        const int now = Event::Instance()->Data()->Collectables.Amount;
        const auto added = sim.Post("/__sim/dbc-currency",
                                    R"({"userId": ")" + App()->Data()->User().Id() +
                                        R"(", "amount": )" + std::to_string(amount - now) + "}");
        ASSERT_EQ(added.status, 200);
        ASSERT_TRUE(
            RunUntil([&] { return Event::Instance()->Data()->Collectables.Amount == amount; }));
    }
    // Polled while the app is still starting, so each pointer is tested before it is used. The
    // open socket is part of the condition because the balance pushes depend on it.
    bool Active() {
        auto* app = App();
        return app && app->Socket() &&
               app->Socket()->SocketState() == platform::net::SocketIoState::Open &&
               Event::Instance() && Event::Instance()->IsActive();
    }
};

TEST_F(DailyBonusCalendarIntegrationTest, ActivatesBuysADoorAndFollowsTheBalancePush) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return Active(); }));
    auto* event = Event::Instance();
    ASSERT_TRUE(RunUntil([&] { return event->Data().has_value(); }));
    EXPECT_EQ(event->Variant(), std::optional<std::string>("default"));
    EXPECT_TRUE(event->Data()->Winners.empty());
    // Talents and its Config are both optional, so they are asserted before the lookup below
    // dereferences them.
    ASSERT_TRUE(event->Data()->Talents && event->Data()->Talents->Config);
    EXPECT_EQ(event->Data()->Talents->Config->at("production-speed-1").size(), 3u);
    ASSERT_TRUE(RunUntil([&] {
        return PlayerWrote(
            "Daily bonus calendar: default | doors 4 of 24 bought | currency 120 | plus no | "
            "factory 3 ready");
    })) << ::testing::PrintToString(player);

    int purchased = -1;
    // Subscribed before the purchase so the notification cannot be missed. The starting value -1
    // is no valid day, so it cannot be mistaken for the awaited 4.
    event->DayPurchased.Subscribe([&](const auto& door) { purchased = door.Day; });
    event->BuyDay(4);
    ASSERT_TRUE(RunUntil([&] { return purchased == 4; }));
    // The door costs 50, which takes the balance from 120 to 70. The count of bought doors in the
    // player line rises from 4 to 5 with it.
    EXPECT_EQ(event->Data()->Collectables.Amount, 70);
    EXPECT_TRUE(RunUntil([&] {
        return PlayerWrote(
            "Daily bonus calendar: default | doors 5 of 24 bought | currency 70 | plus no | "
            "factory 3 ready");
    })) << ::testing::PrintToString(player);

    const std::string userId = App()->Data()->User().Id();
    const auto added =
        sim.Post("/__sim/dbc-currency", R"({"userId": ")" + userId + R"(", "amount": 50})");
    ASSERT_EQ(added.status, 200);
    ASSERT_TRUE(RunUntil([&] { return event->Data()->Collectables.Amount == 120; }));
    // The balance went from 70 back to 120 while the number of initial reads stayed at one, so the
    // new amount did not come from reading the calendar again.
    EXPECT_EQ(CountRequests("/daily-bonus-calendar2/user/initial"), 1u) << "the push alone";
}

TEST_F(DailyBonusCalendarIntegrationTest, AnEntryWithoutAVariantAsksNothing) {
    sim.Scenario("dbc-no-variant");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return Active(); }));
    // Waiting for the log line shows that the event has already looked at the entry. Without it,
    // finding no request could simply mean that the heartbeat had not been handled yet.
    ASSERT_TRUE(RunUntil([&] {
        return std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
            return line.find("DBC Variant is not set correctly in remote event") !=
                   std::string::npos;
        });
    }));
    // Three more seconds give a late request the chance to show up before the count is checked.
    loop.RunFor(3);
    EXPECT_EQ(CountRequests("/daily-bonus-calendar2/user/initial"), 0u);
    EXPECT_FALSE(Event::Instance()->Data());
}

TEST_F(DailyBonusCalendarIntegrationTest, AFailingReadLeavesNoDataAndNoTeasers) {
    sim.Scenario("dbc-fails");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return Active(); }));
    // The read must have been sent before its failure can be observed. The seconds that follow
    // leave time for the answer to arrive and be handled.
    ASSERT_TRUE(
        RunUntil([&] { return CountRequests("/daily-bonus-calendar2/user/initial") >= 1; }));
    loop.RunFor(3);
    EXPECT_FALSE(Event::Instance()->Data());
    EXPECT_FALSE(Event::Instance()->GetTeaser(core::feature::TeaserType::Lobby));
    EXPECT_TRUE(Started()) << "nothing else is lost";
}

TEST_F(DailyBonusCalendarIntegrationTest, TheMainSceneBuysTodaysDoorAndClosingAsksForAPrize) {
    OpenCalendar();
    auto* event = Event::Instance();
    // Index 4 is today's door, the one the player line calls door 5.
    event->ShowBuyDayConfirm(event->Data()->Calendar.Rewards[4], false);
    DailyBonusCalendar::BuyDayScene* popup = nullptr;
    // The assignment inside the condition is intended: it keeps the popup for the steps below, and
    // its null result keeps the wait going.
    ASSERT_TRUE(
        RunUntil([&] { return (popup = Shown<DailyBonusCalendar::BuyDayScene>("BuyDayScene")); }));
    EXPECT_EQ(popup->DayNumber(), 4);
    popup->OnTapBuyButton();
    ASSERT_TRUE(RunUntil([&] {
        return PlayerWrote("Calendar: today door 5 | bought 1-5 | locked 6-24 | currency 70");
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/daily-bonus-calendar2/user/day-reward/collect"), 1u);
    // The popup stays open after the purchase and switches to its reward content, so the same
    // pointer is still used here.
    ASSERT_TRUE(RunUntil([&] { return popup->rewardContent->IsActive(); }));
    EXPECT_FALSE(popup->IsWaitingForPurchase());

    auto* main = Shown<DailyBonusCalendar::MainScene>("MainScene");
    ASSERT_NE(main, nullptr);
    // Closing the main scene is what sends the prize request. The wait asks for exactly one.
    main->CloseScene();
    EXPECT_TRUE(RunUntil([&] { return CountRequests("/prizetool/open") == 1u; }));
}

TEST_F(DailyBonusCalendarIntegrationTest, ShortCurrencyLeadsToTheShopWhoseEmptyBoosterIsHidden) {
    OpenCalendar();
    // 20 is below the door's price of 50, so the purchase cannot go through.
    ShortenCurrencyTo(20);
    auto* event = Event::Instance();
    // Cleared after the balance has settled and right before the popups open, because the next
    // read of the calendar fills the boosters again.
    event->MutableData()->Boosters.clear();
    event->ShowBuyDayConfirm(event->Data()->Calendar.Rewards[4], false);
    DailyBonusCalendar::BuyDayScene* popup = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (popup = Shown<DailyBonusCalendar::BuyDayScene>("BuyDayScene")); }));
    popup->OnTapBuyButton();
    DailyBonusCalendar::NotEnoughCurrencyScene* shortPopup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (shortPopup =
                    Shown<DailyBonusCalendar::NotEnoughCurrencyScene>("NotEnoughCurrencyScene"));
    }));
    // The shortage is noticed on the client: the popup appears without a collect request having
    // been sent.
    EXPECT_EQ(CountRequests("/daily-bonus-calendar2/user/day-reward/collect"), 0u);
    shortPopup->OnTapShopButton();
    DailyBonusCalendar::CurrencyShopScene* shop = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (shop = Shown<DailyBonusCalendar::CurrencyShopScene>("CurrencyShopScene"));
    }));
    ASSERT_NE(shop->boosterItem, nullptr);
    EXPECT_FALSE(shop->boosterItem->GetObject().ActiveSelf());
    const auto& exchange = event->Data()->JokerExchange;
    // The shop has a fixed row of slots and shows as many as there are exchange offers. With two
    // offers, slots 0 and 1 would be active and the rest hidden.
    for (std::size_t i = 0; i < shop->items.size(); ++i) {
        EXPECT_EQ(shop->items[i]->GetObject().ActiveSelf(), i < exchange.size()) << i;
    }
}

TEST_F(DailyBonusCalendarIntegrationTest, ThePlusOfferShowsBothPassesAndReadsTheCalendarAgain) {
    OpenCalendar();
    // Opening the calendar may already have caused further reads, so the later check compares with
    // this count instead of a fixed number.
    const auto reads = CountRequests("/daily-bonus-calendar2/user/initial");
    Event::Instance()->ShowPlusLayer();
    DailyBonusCalendar::PlusScene* popup = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (popup = Shown<DailyBonusCalendar::PlusScene>("PlusScene")); }));
    ASSERT_TRUE(popup->box1 && popup->box2);
    EXPECT_EQ(popup->box1->Index(), 1);
    EXPECT_EQ(popup->box2->Index(), 2);
    // The pass is not bought, so both boxes show their buy button and the first one's checkmark is
    // hidden.
    EXPECT_TRUE(popup->box1->buyButton->GetObject().ActiveSelf());
    EXPECT_TRUE(popup->box2->buyButton->GetObject().ActiveSelf());
    EXPECT_FALSE(popup->box1->checkmark->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] {
        return CountRequests("/daily-bonus-calendar2/user/initial") > reads;
    })) << "the pass is not bought: the calendar is read again while the offer is open";
}

TEST_F(DailyBonusCalendarIntegrationTest, TheRafflePageBuysATicketForTheUpcomingDraw) {
    OpenCalendar();
    auto* main = Shown<DailyBonusCalendar::MainScene>("MainScene");
    ASSERT_TRUE(main && main->raffleView);
    // The main scene holds its pages through a general view type. The static cast checks nothing
    // at run time and relies on this slot holding the raffle page.
    auto* raffle = static_cast<DailyBonusCalendar::RaffleView*>(main->raffleView);
    main->raffleView->Manager()->ActivateViewByName("Raffle");
    ASSERT_TRUE(RunUntil([&] { return raffle->SelectedSlug() == "raffle-upcoming"; }))
        << "the selector picks the draw still to come";
    auto* upcoming =
        static_cast<DailyBonusCalendar::UpcomingRaffleDetailsView*>(raffle->upcomingRaffleView);
    // The details view is activated after the selection, so the tap waits until it is active.
    ASSERT_TRUE(RunUntil([&] { return upcoming->IsActive(); }));
    upcoming->OnTapBuyTicket();
    // The controller and its scene have different names: TicketBuyScene sits in the scene called
    // BuyTicketScene.
    DailyBonusCalendar::TicketBuyScene* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (popup = Shown<DailyBonusCalendar::TicketBuyScene>("BuyTicketScene")); }));
    popup->OnTapYesButton();
    ASSERT_TRUE(RunUntil([&] { return Event::Instance()->Data()->Raffles.size() == 1u; }));
    EXPECT_EQ(CountRequests("/daily-bonus-calendar2/user/raffle/ticket/buy"), 1u);
    // The ticket costs 30, which leaves 90 of the 120.
    EXPECT_EQ(Event::Instance()->Data()->Collectables.Amount, 90);
    EXPECT_TRUE(RunUntil([&] {
        const auto* ticket =
            upcoming->content->GetComponentInChildren<DailyBonusCalendar::TicketSlot>();
        return ticket && ticket->ticketContent->ActiveSelf();
    })) << "the page shows the new ticket";

    // With 10 left the second ticket at 30 is out of reach. Confirming leads to the shortage
    // popup, and the number of buy requests stays at one.
    ShortenCurrencyTo(10);
    upcoming->OnTapBuyTicket();
    ASSERT_TRUE(RunUntil(
        [&] { return (popup = Shown<DailyBonusCalendar::TicketBuyScene>("BuyTicketScene")); }));
    popup->OnTapYesButton();
    EXPECT_TRUE(RunUntil([&] {
        return Shown<DailyBonusCalendar::NotEnoughCurrencyScene>("NotEnoughCurrencyScene");
    }));
    EXPECT_EQ(CountRequests("/daily-bonus-calendar2/user/raffle/ticket/buy"), 1u);
}

TEST_F(DailyBonusCalendarIntegrationTest, TheFactoryCollectsTrophiesAndOpensItsUpgrades) {
    OpenCalendar();
    auto* main = Shown<DailyBonusCalendar::MainScene>("MainScene");
    ASSERT_TRUE(main && main->talentsView);
    main->talentsView->Manager()->ActivateViewByName("Factory");
    auto* factory = static_cast<DailyBonusCalendar::TalentsFactoryView*>(main->talentsView);
    ASSERT_TRUE(RunUntil([&] { return factory->IsActive(); }));
    // The tree starts with 3 trophies ready in the factory, so there is something to collect.
    factory->OnCollectStorageButtonTap();
    EXPECT_TRUE(RunUntil(
        [&] { return CountRequests("/daily-bonus-calendar2/user/secondary/collect") == 1u; }));
    factory->OnUpgradeStorageButtonTap();
    DailyBonusCalendar::TalentUpgradeScene* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (popup = Shown<DailyBonusCalendar::TalentUpgradeScene>("UpgradeScene")); }));
    EXPECT_TRUE(popup->storageContent->ActiveSelf());
    EXPECT_FALSE(popup->productionContent->ActiveSelf());
    // The argument includes inactive objects. Without it the slots of the lines that are not on
    // display would be left out of the count of four.
    const auto slots =
        popup->GetObject().GetComponentsInChildren<DailyBonusCalendar::TalentUpgradeSlot>(true);
    EXPECT_EQ(slots.size(), 4u) << "every line's slots, the hidden ones too";
    // Hidden slots are checked as well, so their labels must be filled when the popup opens and
    // not when their line is first shown.
    for (auto* slot : slots) {
        EXPECT_FALSE(slot->purchaseButtonLabel->GetText().empty()) << slot->type << " is set up";
    }
}

TEST_F(DailyBonusCalendarIntegrationTest, TheCollectPlusPopupShowsATicketOrTheRewards) {
    OpenCalendar();
    // The reward is made up on the client and handed straight to the popup, so this test needs no
    // purchase from the emulator.
    DataResponse::PlusSerializedReward ticket;
    ticket.Type = "Raffle";
    ticket.Amount = "2";
    Event::Instance()->ShowCollectPlus(ticket);
    DailyBonusCalendar::CollectPlusScene* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (popup = Shown<DailyBonusCalendar::CollectPlusScene>("CollectPlusScene")); }));
    EXPECT_TRUE(popup->ticketReward->ActiveSelf());
    EXPECT_FALSE(popup->rewardSpawner->GetObject().ActiveSelf());
    EXPECT_EQ(popup->ticketRewardLabel->Prefix(), "<nobr>2</nobr>x ");
    // The first popup must be gone before the second is requested. Otherwise the next wait would
    // find the old one at once and the checks would run against the ticket.
    popup->OnTapCollectButton();
    ASSERT_TRUE(
        RunUntil([&] { return !Shown<DailyBonusCalendar::CollectPlusScene>("CollectPlusScene"); }));

    DataResponse::PlusSerializedReward bundle;
    bundle.Type = "chips";
    bundle.Amount = "100";
    // The two copies are made before Rewards is assigned, so the parts carry the type and amount
    // but no nested rewards of their own.
    bundle.Rewards = std::vector<core::data::SerializedReward>(2, bundle);
    Event::Instance()->ShowCollectPlus(bundle);
    ASSERT_TRUE(RunUntil(
        [&] { return (popup = Shown<DailyBonusCalendar::CollectPlusScene>("CollectPlusScene")); }));
    EXPECT_FALSE(popup->ticketReward->ActiveSelf());
    EXPECT_EQ(popup->rewardSpawner->SpawnedRewards().size(), 2u) << "the bundle's parts";
}

// OpenCalendar is not used here because it expects the main scene of the default theme. The steps
// are repeated with the Egypt address.
TEST_F(DailyBonusCalendarIntegrationTest, TheEgyptThemeClaimsTheCentredDayIntoTheRewardPopup) {
    sim.Scenario("dbc-egypt");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return Active() && Event::Instance()->Data().has_value(); }));
    auto* event = Event::Instance();
    EXPECT_TRUE(event->IsEgyptTheme());
    event->ShowCalendar();
    ASSERT_TRUE(RunUntil([&] {
        return PlayerWrote("Calendar: today door 5 | bought 1-4 | locked 6-24 | currency 120");
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(PlayerWrote("Opened overlay dailybonuscalendaregypt/scenes/MainScene"));
    loop.RunFor(1);  // the strip centres today's door and the tomb follows
    event->BuyDay(4);
    // The balance of 70 proves that the purchase has been answered, so the missing popup below is
    // down to the claim still running and not to a slow response.
    ASSERT_TRUE(RunUntil([&] { return event->Data()->Collectables.Amount == 70; }));
    EXPECT_FALSE(PlayerWrote("Opened popup dailybonuscalendaregypt/scenes/BuyDayScene"))
        << "the claim runs first";
    // Jumping the clock six seconds ahead carries the claim past its end, after which the reward
    // popup may open.
    clock.Jump(6);
    EXPECT_TRUE(RunUntil([&] {
        return PlayerWrote("Opened popup dailybonuscalendaregypt/scenes/BuyDayScene");
    })) << ::testing::PrintToString(player);
}

}  // namespace
}  // namespace dbcintegration
