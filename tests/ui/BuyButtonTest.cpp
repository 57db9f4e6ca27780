// The buy button against a recording payment hook on a manual clock: prices by tier, by id
// and for a subscription, unavailable and missing products, the three retries of a failed
// fetch 2 seconds apart, late answers after the button is gone, and what a click buys.

#include "ui/BuyButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/payment/StoreHelper.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace buybuttontest {
namespace {

namespace engine = platform::engine;
using engine::Object;
using platform::device::StoreProduct;
using ui::BuyButton;
using ui::BuyButtonServices;

// Binds buy buttons to a fake store and reads back their label, spinner, error lines and
// purchases. FakePayment installs itself in BuyButtonServices: it answers lookups from `known`,
// notes each load in `loads` and keeps the load's callbacks in `pending` until a test calls them.
// A price can thus reach the button by lookup on binding, by a load's answer or by the
// `productsLoaded` event. Retries wait on the manual clock and come only while the loop runs.
StoreProduct Product(const std::string& id, const std::string& price, bool available = true) {
    StoreProduct product;
    product.definition.id = id;
    product.definition.storeSpecificId = id;
    product.metadata.localizedPriceString = price;
    product.availableToPurchase = available;
    // A recognisable text, so that the tests can show it reaches neither the button's own product
    // nor the log.
    product.receipt = "{\"Payload\":\"secret-receipt\"}";
    return product;
}

// What one purchase call passed on. The cases fill it by position, so the order of the fields
// matters; the defaulted equality compares all five.
struct Purchase {
    std::string id, slug, cart;
    bool summary = false;
    bool subscription = false;
    bool operator==(const Purchase&) const = default;
};

// The payment manager as the button reaches it.
class FakePayment {
public:
    // The hooks hold `this`, so the object must stay where it was built until its destructor
    // clears them.
    FakePayment() {
        BuyButtonServices services;
        // Returns a pointer into the map, or null for an unknown id. Adding other products leaves
        // the pointer valid, as std::map does not move its entries.
        services.getProduct = [this](std::string_view id) -> StoreProduct* {
            auto it = known.find(std::string(id));
            return it == known.end() ? nullptr : &it->second;
        };
        services.loadTier = [this](std::int32_t tier, BuyButtonServices::LoadedFn loaded,
                                   BuyButtonServices::FailedFn failed) {
            loads.push_back("tier " + std::to_string(tier));
            // One entry per load, in the same order as `loads`. Entries are not removed when
            // answered, so front() is the first load and back() the latest.
            pending.push_back({std::move(loaded), std::move(failed)});
        };
        services.loadId = [this](const std::string& id, BuyButtonServices::LoadedFn loaded,
                                 BuyButtonServices::FailedFn failed) {
            loads.push_back("id " + id);
            pending.push_back({std::move(loaded), std::move(failed)});
        };
        services.purchase = [this](const std::string& id, const std::string& slug,
                                   const std::string& cart, bool summary, bool subscription) {
            purchases.push_back({id, slug, cart, summary, subscription});
        };
        services.subscribeProductsLoaded = [this](std::function<void()> handler) {
            return productsLoaded.SubscribeScoped(std::move(handler));
        };
        BuyButtonServices::Set(std::move(services));
    }
    // Clears the hooks, which would otherwise call into a destroyed object in the next test.
    ~FakePayment() { BuyButtonServices::Set({}); }

    struct Pending {
        BuyButtonServices::LoadedFn loaded;
        BuyButtonServices::FailedFn failed;
    };
    // Needs at least one load, since back() on an empty vector is undefined. The retry comes later
    // from the loop, so `pending` does not grow during this call.
    void FailLast() { pending.back().failed(); }

    // Adding a product here does not tell the button; it notices on its next binding or when
    // `productsLoaded` is raised.
    std::map<std::string, StoreProduct> known;
    std::vector<std::string> loads;
    std::vector<Pending> pending;
    std::vector<Purchase> purchases;
    engine::Event<> productsLoaded;
};

class BuyButtonTest : public ::testing::Test {
protected:
    // Makes a new button on each call, always named "Buy". Label and spinner must be set before
    // the object is activated, and the frame at the end lets the button start up.
    BuyButton& Make() {
        Object& object = loop.Scenes().ActiveScene().CreateObject("Buy");
        object.SetActive(false);  // wakes once its parts are set, as from a scene
        object.AddComponent<platform::ui::Image>();
        Object& labelObject = Object::Create("Price", &object);
        Object& spinnerObject = Object::Create("Spinner", &object);
        auto& made = object.AddComponent<BuyButton>();
        made.prizeLabel = &labelObject.AddComponent<foundation::SkinableText>();
        made.spinner = &spinnerObject;
        object.SetActive(true);
        loop.RunFrames(1);
        return made;
    }
    std::string LabelText(const BuyButton& b) const { return b.PriceLabel()->GetText(); }
    bool LabelShown(const BuyButton& b) const { return b.PriceLabel()->GetObject().ActiveSelf(); }
    // Counts the error lines that contain the text, so a test can give just the fixed part of a
    // message.
    long Errors(const std::string& text) const {
        const auto errors = log.Texts(platform::engine::LogLevel::Error);
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    // The order matters: the loop is built from the clock, so the clock comes first. Destruction
    // runs backwards, so the payment hooks are cleared while the loop still exists.
    coretest::LogCapture log;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    FakePayment payment;
};

TEST_F(BuyButtonTest, AFailedFetchIsRetriedThreeTimesTwoSecondsApart) {
    BuyButton& button = Make();
    button.SetBaseDataAndRetrievePrice("chips_499", "chips-499", "cart-1");
    ASSERT_EQ(payment.loads.size(), 1u);
    // In round 1 the first load fails: at 1.9 s there is still 1 load, at 2.1 s there are 2. After
    // three rounds there are 4, the first try and three retries.
    for (std::size_t retry = 1; retry <= 3; ++retry) {
        payment.FailLast();
        loop.RunFor(1.9);
        EXPECT_EQ(payment.loads.size(), retry) << "not before 2 s";
        loop.RunFor(0.2);
        EXPECT_EQ(payment.loads.size(), retry + 1) << retry;
    }
    EXPECT_EQ(Errors("Buybutton maximum retry count reached"), 0);
    // The fourth failure finds the retries used up: it writes the error and schedules nothing, so
    // ten more seconds add no load. The spinner stays on and the price hidden.
    payment.FailLast();
    loop.RunFor(10);
    EXPECT_EQ(payment.loads.size(), 4u);
    EXPECT_EQ(Errors("Buybutton maximum retry count reached"), 1);
    EXPECT_TRUE(button.Spinner()->ActiveSelf());
    EXPECT_FALSE(LabelShown(button));

    // The count is never reset: a later load that fails gets no retry either.
    button.LoadProduct();
    payment.FailLast();
    loop.RunFor(10);
    EXPECT_EQ(payment.loads.size(), 5u);
    EXPECT_EQ(Errors("Buybutton maximum retry count reached"), 2);

    // A load that succeeds at last shows the price.
    StoreProduct product = Product("chips_499", "4,99 €");
    // The fifth load has already failed, but its entry is still in `pending`, so its success
    // callback can be called too. Used-up retries do not keep a late price off the label.
    payment.pending.back().loaded(product);
    EXPECT_EQ(LabelText(button), "4,99 €");
}

TEST_F(BuyButtonTest, PriceTextsAndWhatAClickBuys) {
    // Computed by the same helper that turns a tier into a product id, so the tier cases find this
    // entry in `known`.
    const std::string tierId = core::payment::StoreHelper::GetProductIdentifier(499, true);
    payment.known[tierId] = Product(tierId, "4,99 €");
    payment.known["chips_999"] = Product("chips_999", "9,99 €");
    payment.known["gone"] = Product("gone", "1,99 €", false);

    struct Case {
        std::string name;
        std::function<void(BuyButton&)> bind;
        std::string label;  // empty: stays hidden
        Purchase bought;
    };
    // Label and purchase are separate: the subscription case shows the price of tier 499 but buys
    // "dlb_chips", and the last two cases show no price yet still pass their id on.
    const std::vector<Case> cases = {
        {"tier",
         [](BuyButton& b) { b.SetBaseData(499, "chips-499", "cart-1"); },
         "4,99 €",
         {tierId, "chips-499", "cart-1", true, false}},
        {"id",
         [](BuyButton& b) { b.SetBaseData(std::string("chips_999"), "s", "c"); },
         "9,99 €",
         {"chips_999", "s", "c", true, false}},
        // Without a localisation the subscription label is the price itself.
        {"subscription",
         [](BuyButton& b) { b.SetBaseDataSubscription(499, "dlb_chips", "dlb"); },
         "4,99 €",
         {"dlb_chips", "dlb", "", false, true}},
        {"unavailable",
         [](BuyButton& b) { b.SetBaseData(std::string("gone"), "s", "c"); },
         "",
         {"gone", "s", "c", true, false}},
        {"unknown",
         [](BuyButton& b) { b.SetBaseData(std::string("nothing"), "s", "c"); },
         "",
         {"nothing", "s", "c", true, false}},
    };
    for (const Case& c : cases) {
        // All cases share one payment object, so the list must be emptied for the comparison with
        // a single purchase to hold.
        payment.purchases.clear();
        BuyButton& button = Make();
        c.bind(button);
        EXPECT_EQ(LabelShown(button), !c.label.empty()) << c.name;
        // The spinner is the label's opposite: exactly one of the two is visible.
        EXPECT_EQ(button.Spinner()->ActiveSelf(), c.label.empty()) << c.name;
        if (!c.label.empty()) {
            EXPECT_EQ(LabelText(button), c.label) << c.name;
            EXPECT_TRUE(button.Product()->receipt.empty()) << "no receipt kept";
        }
        button.Purchase();
        EXPECT_EQ(payment.purchases, std::vector<Purchase>{c.bought}) << c.name;
    }
    // Only the "gone" case logs this; an unknown product gives no such line.
    EXPECT_EQ(Errors("BuyButton.SetPrizeLabel called with not availableToPurchase product. /Buy"),
              1);
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("secret-receipt"), std::string::npos) << line.text;
    }
}

TEST_F(BuyButtonTest, APriceTheStoreLearnsLaterIsShownAndReplacedByANewBinding) {
    BuyButton& button = Make();
    int retrieved = 0;
    button.ProductRetrieved.Subscribe([&](StoreProduct&) { ++retrieved; });
    button.SetBaseData(std::string("chips_999"), "s", "c");
    EXPECT_FALSE(LabelShown(button));
    payment.known["chips_999"] = Product("chips_999", "9,99 €");
    // Makes the button look its id up again, and this time it is found. No load was needed.
    payment.productsLoaded.Raise();
    EXPECT_EQ(LabelText(button), "9,99 €");
    payment.known["chips_1999"] = Product("chips_1999", "19,99 €");
    button.SetBaseData(std::string("chips_1999"), "s", "c");
    EXPECT_EQ(LabelText(button), "19,99 €");
    // One for the event and one for the second binding. The first binding found no product and
    // raised nothing.
    EXPECT_EQ(retrieved, 2);
}

TEST_F(BuyButtonTest, LateAnswersAfterTheButtonIsGoneChangeNothing) {
    BuyButton& button = Make();
    int retrieved = 0;
    button.ProductRetrieved.Subscribe([&](StoreProduct&) { ++retrieved; });
    button.SetBaseDataAndRetrievePrice("chips_499", "s", "c");
    button.LoadProduct();
    // Fails the second of two loads, so the first one is still unanswered when the button goes.
    payment.FailLast();  // a retry is scheduled on the button
    Object::Destroy(button.GetObject());
    loop.RunFrames(1);
    StoreProduct product = Product("chips_499", "4,99 €");
    // The payment side still holds this callback after the button's end, so calling it must not
    // touch the button.
    payment.pending.front().loaded(product);
    payment.productsLoaded.Raise();
    // Longer than the 2 s delay: a retry that outlived the button would make a third load.
    loop.RunFor(3);
    EXPECT_EQ(retrieved, 0);
    EXPECT_EQ(payment.loads.size(), 2u);
}

TEST_F(BuyButtonTest, AClickBuysOnlyWithAnIdAndWhenItIsToldTo) {
    BuyButton& button = Make();
    int clicked = 0;
    button.Clicked.Subscribe([&] { ++clicked; });
    platform::ui::PointerEventData tap;
    button.OnPointerClick(tap);
    EXPECT_EQ(Errors("BuyButton - ActualClick() productIdentifier not set!"), 1);
    EXPECT_TRUE(payment.purchases.empty());

    button.SetBaseData(std::string("chips_999"), "s", "c");
    button.triggerPurchaseOnClick = false;
    loop.RunFor(1);
    button.OnPointerClick(tap);
    // Both taps raise Clicked, even the one without an id; the id and the flag decide only about
    // the purchase.
    EXPECT_EQ(clicked, 2);
    EXPECT_TRUE(payment.purchases.empty());
}

}  // namespace
}  // namespace buybuttontest
