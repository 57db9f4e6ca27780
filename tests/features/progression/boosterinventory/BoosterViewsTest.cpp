// The booster views on a manual clock: the item's purchase type, its taps by status and cap
// (one event per tap however often it was initialised), the spin display's cap, the
// active-booster display's rotation with two active boosters and a sale, and the sale
// countdown following the clock.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/progression/boosterinventory/BalancePanel.h"
#include "features/progression/boosterinventory/BoosterData.h"
#include "features/progression/boosterinventory/BoosterDisplay.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/BoosterSale.h"
#include "features/progression/boosterinventory/MoreSpinsButton.h"
#include "features/progression/boosterinventory/SpinCountDisplay.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"

namespace boosterviewstest {
namespace {

namespace BoosterInventoryV2 = features::progression::BoosterInventoryV2;
namespace json = foundation::json;
using BoosterInventoryV2::BoosterData;
using BoosterInventoryV2::BoosterItemV2;
using BoosterInventoryV2::BoosterPurchaseTypes;
using platform::engine::Object;

// Base time in Unix seconds. The sale expiry of 1900000000 used further down lies after it, so
// that sale is still running during its test, and Now + 300 still fits the 32-bit expiry field.
constexpr std::int64_t Now = 1'800'000'000;

// Goes through the JSON mapping, so a test states a booster as JSON text instead of filling in
// fields. Each call builds a new object, even for the same text.
BoosterInventoryV2::BoosterPtr Booster(const std::string& json) {
    return std::make_shared<BoosterData>(json::Parse<BoosterData>(json));
}

class BoosterViewsTest : public apitest::ApiTest {
protected:
    BoosterViewsTest() {
        // The lambda reads the member at each call, so a test moves the time by changing now,
        // without setting the clock again. Running the loop does not change now: loop time and
        // clock time advance separately.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        loop.RunFrame();
    }
    // The clock lambda holds a pointer to this fixture, so it has to be replaced before the
    // fixture is gone.
    ~BoosterViewsTest() override { foundation::UnixTime::SetClock({}); }

    // Makes a new object at each call, so the items that the table-driven tests build case after
    // case do not share a parent.
    Object& Root() { return loop.Scenes().ActiveScene().CreateObject("Root"); }

    // An item with its booster button, spin display and chips and joker buttons.
    BoosterItemV2& MakeItem() {
        Object& root = Root();
        auto& item = root.AddComponent<BoosterItemV2>();
        // The parts are wired before the frame at the end of this method runs, so they are already
        // in place when the new components get their first frame.
        item.boosterBtn = &Object::Create("BoosterButton", &root).AddComponent<ui::DefaultButton>();
        item.spinCountDisplay = &Object::Create("SpinCount", &root)
                                     .AddComponent<BoosterInventoryV2::SpinCountDisplay>();
        Object& more = Object::Create("MoreSpins", &root);
        item.moreBtn = &more.AddComponent<BoosterInventoryV2::MoreSpinsButton>();
        item.moreBtn->chipsBtn = &Object::Create("Chips", &more).AddComponent<ui::DefaultButton>();
        item.moreBtn->jokerBtn = &Object::Create("Joker", &more).AddComponent<ui::DefaultButton>();
        // Both handlers write into the one events list, which keeps the order and shows a doubled
        // event as a second entry. A purchase is logged with the number of its type; for a chips
        // price the tests expect "buy 3".
        item.OnTap.Subscribe([this](BoosterItemV2&) { events.emplace_back("tap"); });
        item.OnBuy.Subscribe([this](BoosterItemV2&, BoosterPurchaseTypes type) {
            events.push_back("buy " + std::to_string(static_cast<int>(type)));
        });
        loop.RunFrame();
        return item;
    }
    // Calls the button's click handler directly, then runs the loop for 1.5 seconds, so that an
    // event raised with a delay is also in the list when the test looks at it.
    void Click(ui::DefaultButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
        loop.RunFor(1.5);
    }

    std::int64_t now = Now;
    std::vector<std::string> events;
};

// The cases with two prices prove the order: a shop item beside jokers gives RealMoney, jokers
// beside chips give Jokers. The last case has spins but no price, which gives None.
TEST_F(BoosterViewsTest, ThePurchaseTypeFollowsTheFirstPriceOfStoreJokersChips) {
    struct Case {
        const char* buy;
        BoosterPurchaseTypes type;
    };
    const Case cases[] = {
        {R"({"shopItem":{"priceCents":499},"joker":5})", BoosterPurchaseTypes::RealMoney},
        {R"({"joker":5,"chips":100})", BoosterPurchaseTypes::Jokers},
        {R"({"chips":100})", BoosterPurchaseTypes::Chips},
        {R"({"spins":3})", BoosterPurchaseTypes::None},
    };
    for (const auto& c : cases) {
        auto& item = MakeItem();
        // The buy text brings its own braces, so the added "}" closes the outer object, as in
        // {"type":"xp-booster","status":"open","buy":{"chips":100}}.
        item.Initialize(
            Booster(std::string(R"({"type":"xp-booster","status":"open","buy":)") + c.buy + "}"),
            "");
        EXPECT_EQ(item.PurchaseType, c.type) << c.buy;
    }
}

// The booster button depends on the status: "open" raises a tap, "active" raises nothing and
// "none" buys with the booster's price. The chips button buys in each of the three statuses.
TEST_F(BoosterViewsTest, ATapRaisesOneEventByStatusAfterTwoInitialisations) {
    struct Case {
        const char* status;
        std::vector<std::string> onBooster;
    };
    const Case cases[] = {
        {"open", {"tap"}},
        {"active", {}},
        {"none", {"buy 3"}},
    };
    for (const auto& c : cases) {
        auto& item = MakeItem();
        const auto booster =
            Booster(std::string(R"({"type":"xp-booster","multiplier":"2","status":")") + c.status +
                    R"(","spinCount":4,"buy":{"chips":100}})");
        item.Initialize(booster, "");
        // The repeat is the point of the test: if it added a second handler to a button, one click
        // would log two events and the comparison of the whole list would fail.
        item.Initialize(booster, "");
        events.clear();
        Click(*item.boosterBtn);
        EXPECT_EQ(events, c.onBooster) << c.status;
        // Emptied between the clicks, so that the chips button is judged without the booster
        // button's event.
        events.clear();
        Click(*item.moreBtn->chipsBtn);
        EXPECT_EQ(events, std::vector<std::string>{"buy 3"}) << c.status;
        // The object's name is made from the booster's type and multiplier, here "xp-booster" and
        // "2".
        EXPECT_EQ(item.GetObject().Name(), "Item [xp-booster, 2]");
    }
}

TEST_F(BoosterViewsTest, TheBuyControlIsIgnoredWhileTheSpinsAreAtTheCap) {
    struct Case {
        const char* counts;
        bool offered;
    };
    // At the cap (50 of 50) and above it (51 of 50) nothing is offered, below it (49 of 50) the
    // purchase is. A maxCap of 0 means no cap, so 900 spins still allow buying, and a missing
    // spinCount counts as below the cap.
    const Case cases[] = {
        {R"("spinCount":50,"maxCap":50)", false},
        {R"("spinCount":51,"maxCap":50)", false},
        {R"("spinCount":49,"maxCap":50)", true},
        {R"("spinCount":900,"maxCap":0)", true},
        {R"("maxCap":50)", true},
    };
    for (const auto& c : cases) {
        for (const std::string status : {"none", "open"}) {
            auto& item = MakeItem();
            item.Initialize(Booster(R"({"type":"xp-booster","status":")" + status + "\"," +
                                    c.counts + R"(,"buy":{"joker":5}})"),
                            "");
            events.clear();
            Click(*item.moreBtn->jokerBtn);
            // With "open" the booster button would raise a tap and not a purchase, so it is
            // clicked only with "none", where it buys too. That is why two events are expected
            // there and one with "open".
            if (status == "none") {
                Click(*item.boosterBtn);
            }
            const std::size_t taps = status == "none" ? 2 : 1;
            EXPECT_EQ(events.size(), c.offered ? taps : 0u) << c.counts << " " << status;
            // A booster not owned hides its spins, and with them the blinking mark.
            EXPECT_EQ(item.spinCountDisplay->IsMaxAnimationPlaying(),
                      status == "open" && !c.offered)
                << c.counts << " " << status;
        }
    }
}

TEST_F(BoosterViewsTest, LeavingTheCapStopsTheBlinking) {
    auto& item = MakeItem();
    item.Initialize(Booster(R"({"type":"xp-booster","status":"open","spinCount":50,"maxCap":50})"),
                    "");
    // Without this check the two negative ones below would also pass for a display that had never
    // reached the cap.
    ASSERT_TRUE(item.spinCountDisplay->IsReachedMax());
    // Goes through UpdateView and not Initialize: an item already on show gets a booster with 49
    // of 50 spins and has to drop the mark it had at 50.
    item.UpdateView(Booster(R"({"type":"xp-booster","status":"open","spinCount":49,"maxCap":50})"));
    EXPECT_FALSE(item.spinCountDisplay->IsReachedMax());
    EXPECT_FALSE(item.spinCountDisplay->IsMaxAnimationPlaying());
}

// Adds the feature that the displays take their boosters and sale from. Call Load before
// MakeDisplay, so that a display starts with the data in place.
class BoosterDisplayTest : public BoosterViewsTest {
protected:
    BoosterDisplayTest() {
        feature = &Root().AddComponent<BoosterInventoryV2::Feature>();
        loop.RunFrame();
    }
    // Fills the feature through a request and its answer. The piggy bank booster is active in each
    // answer; xpStatus decides whether the xp booster is too. The sale text is either empty or
    // starts with its own comma, because it is put in as a further member of "data", after
    // "piggy".
    void Load(const std::string& xpStatus, const std::string& sale) {
        feature->SendGetUserBoosterRequest({}, BoosterInventoryV2::ModifiedBy::Get);
        // The request needs some frames to go out before it can be answered, and the answer needs
        // some more to reach the feature.
        loop.RunFrames(3);
        AnswerJson(
            R"({"status":200,"data":{"xp":{"type":"xp-booster","enabled":true,"categoryId":2,)"
            R"("boosters":[{"type":"xp-booster","multiplier":"2","status":")" +
            xpStatus +
            R"(","spinCount":10}]},"piggy":{"type":"piggy-bank-booster","enabled":true,)"
            R"("categoryId":1,"boosters":[{"type":"piggy-bank-booster","multiplier":"3",)"
            R"("status":"active","spinCount":4}]})" +
            sale + "}}");
        loop.RunFrames(3);
    }
    BoosterInventoryV2::BoosterDisplay& MakeDisplay() {
        auto& display = Root().AddComponent<BoosterInventoryV2::BoosterDisplay>();
        loop.RunFrame();
        return display;
    }
    // Reduces the display to one word for comparison. The sale is asked for first, so it wins over
    // a booster the display may still hold; with neither the word is "none".
    std::string Shown(const BoosterInventoryV2::BoosterDisplay& display) const {
        if (display.ShowsSale()) {
            return "sale";
        }
        const auto& booster = display.DisplayedBooster();
        return booster ? booster->Type : "none";
    }

    BoosterInventoryV2::Feature* feature = nullptr;
};

TEST_F(BoosterDisplayTest, TwoActiveBoostersAndASaleTakeTurns) {
    Load("active", R"(,"sale":{"type":"booster","expire":1900000000})");
    auto& display = MakeDisplay();
    std::vector<std::string> seen{Shown(display)};
    // Looks once a second and keeps only changes, so the list proves the order of the turns and
    // not their exact length. The 22 seconds have room for four changes, which with the starting
    // view makes five entries: one full round and the start of the next.
    for (int second = 0; second < 22; ++second) {
        loop.RunFor(1.0);
        if (Shown(display) != seen.back()) {
            seen.push_back(Shown(display));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"xp-booster", "piggy-bank-booster", "sale",
                                              "xp-booster", "piggy-bank-booster"}));
}

TEST_F(BoosterDisplayTest, WithoutASaleTheFirstBoosterComesBackAndWithoutBoostersNothing) {
    Load("active", "");
    auto& display = MakeDisplay();
    // The first change falls within these 5.5 seconds and the change back within the next 5, so
    // each check is made between two changes.
    loop.RunFor(5.5);
    EXPECT_EQ(Shown(display), "piggy-bank-booster");
    loop.RunFor(5.0);
    EXPECT_EQ(Shown(display), "xp-booster");
    // Now only the piggy bank booster is active. The new display made after this load has to start
    // with it, with no turn to wait for.
    Load("open", "");
    auto& other = MakeDisplay();
    EXPECT_EQ(Shown(other), "piggy-bank-booster");
}

TEST_F(BoosterViewsTest, TheBalanceIsLaidOutAFrameAfterItsTextAndSlidesInFromTheRight) {
    Object& panel = Root();
    auto& layout = panel.AddComponent<platform::ui::HorizontalLayoutGroup>();
    auto& balance = panel.AddComponent<BoosterInventoryV2::BalancePanel>();
    balance.text = &Object::Create("Balance", &panel).AddComponent<foundation::SkinableText>();
    loop.RunFrame();
    balance.SetBalance("03");
    EXPECT_EQ(balance.text->GetText(), "03");
    // The text is set at once, but the layout group stays off until the next frame and is then
    // switched on again.
    EXPECT_FALSE(layout.Enabled());
    balance.SlideIn();
    auto& rect = platform::ui::EnsureRect(panel);
    // The panel has to stand at its starting position before any frame runs, or it would be seen
    // in its old place first.
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().x, BoosterInventoryV2::BalancePanel::SlideFromX);
    loop.RunFrame();
    EXPECT_TRUE(layout.Enabled());
    // The slide is over within 0.6 seconds and has to end on the target itself, not merely near
    // it.
    loop.RunFor(0.6);
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().x, BoosterInventoryV2::BalancePanel::SlideToX);
}

TEST_F(BoosterViewsTest, TheSaleCountdownFollowsTheClockAtTheNextTick) {
    auto& sale = Root().AddComponent<BoosterInventoryV2::BoosterSale>();
    loop.RunFrame();
    BoosterInventoryV2::SaleData data;
    data.Expire = static_cast<std::int32_t>(Now + 300);
    sale.Initialize(&data);
    EXPECT_EQ(sale.Shown(), "05:00");
    now += 61;
    // The clock has moved by 61 seconds but the loop has not run, so the old text still stands.
    EXPECT_EQ(sale.Shown(), "05:00");
    loop.RunFor(1.1);
    // 300 - 61 leaves 239 seconds, which is 3 minutes and 59 seconds. The 1.1 seconds of loop time
    // bring the next tick but take nothing off the countdown.
    EXPECT_EQ(sale.Shown(), "03:59");
    // Null means that there is no sale, and the whole object is switched off.
    sale.Initialize(nullptr);
    EXPECT_FALSE(sale.GetObject().ActiveSelf());
}

}  // namespace
}  // namespace boosterviewstest
