// The shop's side menu and sale banner: which events a tap and a selection by the scene raise,
// the sale badge counting down to the sale's end on the manual clock, and the banner sliding
// in and out and rotating the hot deals' sales.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/payment/PaymentFixture.h"
#include "features/shop/shopv2/SaleInfo.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopSceneContent.h"
#include "features/shop/shopv2/ShopSideMenu.h"
#include "features/shop/shopv2/ShopSideMenuButton.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace shopsidemenutest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
using ShopV2::ShopCategory;
using ShopV2::ShopSideMenu;
using ShopV2::ShopSideMenuButton;

// Seconds since the Unix epoch. A fixed start makes the sale ends and the countdown texts the same
// on every run.
constexpr std::int64_t StartTime = 1'800'000'000;

class ShopSideMenuTest : public paymenttest::PaymentTest {
protected:
    ShopSideMenuTest() {
        // Comes first so that everything built below reads this fixture's time. The function
        // captures the fixture, so the destructor has to replace it.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        feature =
            &loop.Scenes().ActiveScene().CreateObject("ShopV2").AddComponent<ShopV2::Feature>();
        feature->featureName = std::string(ShopV2::Feature::Name);
        loop.RunFrame();
        auto& window = loop.Scenes().ActiveScene().CreateObject("Window");
        scene = &window.AddComponent<ShopV2::ShopScene>();
        ShopV2::BuildShopSideMenu(window, *scene);
        ShopV2::BuildSaleInfo(window, *scene);
        // The two build calls fill in the scene's menu and banner, so these pointers can be taken
        // only after them.
        menu = scene->sideMenu.Get();
        banner = scene->saleInfo.Get();
        // The three subscriptions write into one list, so a test can check the order across events
        // as well as which ones were raised. The banner's entry also carries the multiplier, as in
        // "banner chips x2".
        selected = ShopSideMenu::OnSelectCategory.SubscribeScoped(
            [this](ShopCategory category) { events.push_back("select " + Name(category)); });
        buttonSelected =
            ShopSideMenu::ButtonSelected.SubscribeScoped([this](ShopSideMenuButton& button) {
                events.push_back("button " + Name(button.TargetCategory()));
            });
        shown = ShopV2::SaleInfo::Shown.SubscribeScoped([this](const ShopSideMenuButton& button) {
            events.push_back("banner " + Name(button.TargetCategory()) + " " + button.Multiplier());
        });
    }
    // The sale flags and the clock are static and would carry over into the next test. The clock
    // function also points at this fixture, so it must be gone before the fixture is.
    ~ShopSideMenuTest() override {
        ShopV2::ShopScene::HotDealHasChipsSale = false;
        ShopV2::ShopScene::HotDealHasJokerSale = false;
        foundation::UnixTime::SetClock({});
    }

    static std::string Name(ShopCategory category) {
        switch (category) {
            case ShopCategory::HotDeals:
                return "hotdeals";
            case ShopCategory::Chips:
                return "chips";
            case ShopCategory::Joker:
                return "joker";
            case ShopCategory::Spins:
                return "spins";
            default:
                // Free spins end up here, as the one category used in these tests without a name
                // of its own.
                return "other";
        }
    }
    // A heartbeat with these sales: (heartbeat key, value, seconds to the end).
    void Sales(const std::vector<std::tuple<std::string, double, int>>& sales) {
        std::string json;
        for (const auto& [key, value, seconds] : sales) {
            // The ends are absolute times, counted from the fixture's own clock: a chips sale of 2
            // for 600 seconds at the start gives "value": 2.000000 and "expire": 1800000600. The
            // zeros do no harm, since the value is parsed as a number and shows as "x2".
            json += std::string(json.empty() ? "" : ", ") + "\"" + key +
                    "\": {\"value\": " + std::to_string(value) +
                    ", \"expire\": " + std::to_string(now + seconds) + "}";
        }
        feature->OnHeartbeatReceived(foundation::json::Read<core::network::HeartbeatResponse>(
            foundation::json::Value::Parse("{" + json + "}"), "test"));
    }
    // The banner is set up before the menu makes its first selection. Events raised on the way are
    // dropped, so each test begins with an empty list. Send the sales before this call if the
    // opening state should show them.
    void Start(ShopCategory category) {
        banner->Initialize(*scene);
        menu->Initialize(category);
        loop.RunFrame();
        events.clear();
    }
    // Moves the Unix time and the loop's clock together, one second at a time, since the sale's
    // end depends on the first and frames run on the second. A single big jump would pass over the
    // countdown and rotation steps in between.
    void Advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++now;
            clock.Advance(1);
            loop.RunFrames(2);
        }
    }
    // Dereferences without a check, so ask only for categories that have a button in the menu;
    // free spins has none.
    ShopSideMenuButton& Button(ShopCategory category) { return *menu->Button(category); }
    // Returns the events and empties the list in one step, so each check sees only what happened
    // since the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::int64_t now = StartTime;
    ShopV2::Feature* feature = nullptr;
    ShopV2::ShopScene* scene = nullptr;
    ShopSideMenu* menu = nullptr;
    ShopV2::SaleInfo* banner = nullptr;
    std::vector<std::string> events;
    // Declared after the event list, so the subscriptions are destroyed before the list their
    // handlers write to.
    platform::engine::Subscription selected;
    platform::engine::Subscription buttonSelected;
    platform::engine::Subscription shown;
};

TEST_F(ShopSideMenuTest, ATapRaisesBothEventsAndASelectionByTheSceneOnlyButtonSelected) {
    Start(ShopCategory::Chips);
    EXPECT_EQ(menu->ActiveCategory(), ShopCategory::Chips);
    EXPECT_TRUE(Button(ShopCategory::Chips).IsSelected());

    Button(ShopCategory::Chips).Tap();
    EXPECT_TRUE(TakeEvents().empty()) << "the selected button ignores taps";
    Button(ShopCategory::Joker).Tap();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"select joker", "button joker"}));
    EXPECT_FALSE(Button(ShopCategory::Chips).IsSelected());

    // With false, selecting the category that is already active does nothing; with true, it raises
    // the event again. Neither raises the select event, which is how a listener can tell a tap
    // from a selection by the scene.
    menu->SelectButtonImmediately(ShopCategory::Spins, false);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"button spins"}));
    menu->SelectButtonImmediately(ShopCategory::Spins, false);
    EXPECT_TRUE(TakeEvents().empty());
    menu->SelectButtonImmediately(ShopCategory::Spins, true);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"button spins"})) << "force reselects";

    // A category without a button does not leave Spins active: the selection is cleared, nothing
    // is raised and a line is logged.
    menu->SelectButtonImmediately(ShopCategory::FreeSpins, false);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(menu->ActiveCategory().has_value());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Shop Default category button not found") != std::string::npos;
    }));
}

// One sale and the texts expected for it. When no badge is shown, both texts are empty.
struct BadgeCase {
    const char* name;
    double value;
    int seconds;
    bool shown;
    const char* multiplier;
    const char* time;
};

class ShopSideMenuBadge : public ShopSideMenuTest,
                          public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(ShopSideMenuBadge, ShowsTheSaleAndCountsDownToItsEnd) {
    const auto& c = GetParam();
    Sales({{"paymentMulti", c.value, c.seconds}});
    Start(ShopCategory::HotDeals);
    auto& chips = Button(ShopCategory::Chips);
    EXPECT_EQ(chips.bonusBadge->ActiveSelf(), c.shown);
    EXPECT_EQ(chips.HasSale(), c.shown);
    EXPECT_EQ(chips.Multiplier(), c.multiplier);
    // The same text can mean two things: "01:30" is hours and minutes for 5400 seconds, but
    // minutes and seconds for 90.
    EXPECT_EQ(chips.RemainingTime(), c.time);
    EXPECT_FALSE(Button(ShopCategory::Joker).HasSale());
    // A multiplier of 1 counts as no sale even with its end still ahead, so there is no countdown
    // left to check.
    if (!c.shown) {
        return;
    }
    Advance(1);
    EXPECT_NE(chips.RemainingTime(), c.time) << "a countdown each second";
    // With the second already passed, this goes one second beyond the end: a sale of 90 seconds is
    // checked after 91.
    Advance(c.seconds);
    EXPECT_FALSE(chips.HasSale());
    EXPECT_FALSE(chips.bonusBadge->ActiveSelf());
    EXPECT_FALSE(chips.timer->ActiveSelf());
}

// The shared countdown format drops the seconds of a whole minute above an hour.
INSTANTIATE_TEST_SUITE_P(
    Sales, ShopSideMenuBadge,
    ::testing::Values(BadgeCase{"NinetyMinutesLess1", 2.5, 5399, true, "x2.5", "01:29:59"},
                      BadgeCase{"NinetyMinutes", 2.5, 5400, true, "x2.5", "01:30"},
                      BadgeCase{"UnderAnHour", 2, 90, true, "x2", "01:30"},
                      BadgeCase{"MultiplierOne", 1, 5400, false, "", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ShopSideMenuTest, TheBannerSlidesInForACategoryOnSaleAndOutForOneWithout) {
    Sales({{"paymentMulti", 2, 600}});
    Start(ShopCategory::Spins);
    // Nothing was selected with a sale before this tap, so the banner slides in now, and its event
    // comes after both menu events.
    Button(ShopCategory::Chips).Tap();
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"select chips", "button chips", "banner chips x2"}));
    EXPECT_TRUE(banner->Displayed());
    EXPECT_TRUE(banner->chipsIcon->ActiveSelf());
    EXPECT_FALSE(banner->jokerIcon->ActiveSelf());
    EXPECT_EQ(banner->multiplier->PlainText(), "x2");

    menu->SelectButtonImmediately(ShopCategory::Chips, true);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"button chips"}))
        << "the same category twice changes nothing";
    // Spins has no sale, so the banner hides and also lets go of the button it was showing.
    Button(ShopCategory::Spins).Tap();
    EXPECT_FALSE(banner->Displayed());
    EXPECT_EQ(banner->SelectedButton(), nullptr);
}

TEST_F(ShopSideMenuTest, OnTheHotDealsTheBannerRotatesTheirSalesJokerFirst) {
    Sales({{"paymentMulti", 2, 600}, {"jokerMulti", 3, 600}});
    // No cards are loaded in this test, so the flags are set by hand in place of a hot deals list
    // with both kinds of sale.
    ShopV2::ShopScene::HotDealHasChipsSale = true;
    ShopV2::ShopScene::HotDealHasJokerSale = true;
    Start(ShopCategory::Spins);
    Button(ShopCategory::HotDeals).Tap();
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"select hotdeals", "button hotdeals", "banner joker x3"}));
    // The rotation changes every ten seconds and starts again after the last sale: joker, chips,
    // joker.
    Advance(10);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"banner chips x2"}));
    Advance(10);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"banner joker x3"}));

    Button(ShopCategory::Chips).Tap();
    // Drops the tap's own events, so that the 20 seconds that follow, long enough for two
    // rotations, must add nothing.
    TakeEvents();
    Advance(20);
    EXPECT_TRUE(TakeEvents().empty()) << "another category stops the rotation";
    EXPECT_FALSE(banner->IsHotDeal());
}

TEST_F(ShopSideMenuTest, HotDealsWithoutASaleKeepTheBannersState) {
    Sales({{"paymentMulti", 2, 600}});
    Start(ShopCategory::Chips);
    // Leaves chips and comes back, so the banner is brought in by a tap before the real check
    // begins.
    Button(ShopCategory::Spins).Tap();
    Button(ShopCategory::Chips).Tap();
    ASSERT_TRUE(banner->Displayed());
    TakeEvents();
    Button(ShopCategory::HotDeals).Tap();
    // Twelve seconds is longer than one rotation step, so a rotation started by mistake would show
    // up in the events. Both hot deal flags are false here, and unlike Spins, the hot deals then
    // leave the chips banner in place.
    Advance(12);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"select hotdeals", "button hotdeals"}));
    EXPECT_TRUE(banner->Displayed());
}

}  // namespace
}  // namespace shopsidemenutest
