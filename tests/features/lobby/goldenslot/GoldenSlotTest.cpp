// The golden slots: what a get answer makes of the state (slugs the catalogue lacks, the free
// unlock), pushes that patch it without Updated, the buy through the cart and the store hooks,
// the free unlock, the reward extension and the time left.

#include <gtest/gtest.h>

#include "GoldenSlotFixture.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"

namespace goldenslottest {
namespace {

namespace json = foundation::json;

// The cases run in order on one feature, so what an answer leaves alone carries over into the next
// case.
TEST_F(GoldenSlotTest, AGetAnswerReplacesTheSlotsAndTheTerms) {
    struct Case {
        const char* name;
        std::string answer;
        std::vector<std::string> slots;
        bool hasFreeUnlock;
        int freeUnlockDays;
    };
    // The 3 free days come from the first answer and survive the three cases without a usable
    // item, even the one that names 5 days with an amount of 0. Only the 14 of the last case
    // replace them. That case also spells two of its terms in lower case and still expects 7 and
    // 499.
    const Case cases[] = {
        {"two games in the answer's order",
         GetAnswer(R"({"c": {"started": 10, "expired": 20}, "a": {"started": 30, "expired": 40}})"),
         {"c 10-20", "a 30-40"},
         true,
         3},
        {"a slug the catalogue lacks is dropped",
         GetAnswer(R"({"zz": {"started": 1, "expired": 2}, "b": {"started": 5, "expired": 6}})"),
         {"b 5-6"},
         true,
         3},
        {"an item without any left gives no free unlock and keeps the days",
         GetAnswer(R"({})", R"("UnlockedDays": 7, "MobilePriceId": 499,
             "FreeUnlockItemAmount": 0, "CurrentFreeUnlockItem": {"DurationDays": 5})"),
         {},
         false,
         3},
        {"an item of 0 days gives none",
         GetAnswer(R"({})", R"("UnlockedDays": 7, "MobilePriceId": 499,
             "FreeUnlockItemAmount": 2, "CurrentFreeUnlockItem": {"DurationDays": 0})"),
         {},
         false,
         3},
        {"no item and no slots at all",
         R"({"status": 200, "data": {"UnlockedDays": 7, "MobilePriceId": 499}})",
         {},
         false,
         3},
        {"a new item takes its days",
         GetAnswer(R"({"e": {"started": 7, "expired": 8}})",
                   R"("unlockeddays": 7, "mobilepriceid": 499, "FreeUnlockItemAmount": 1,
             "CurrentFreeUnlockItem": {"DurationDays": 14})"),
         {"e 7-8"},
         true,
         14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Update(c.answer);
        // Each entry reads "slug started-expired" in the order of the answer, so "c" stays ahead
        // of "a" in the first case.
        EXPECT_EQ(GoldenSlugs(), c.slots);
        EXPECT_EQ(feature->HasGoldenSlot(), !c.slots.empty());
        EXPECT_EQ(feature->HasFreeUnlock(), c.hasFreeUnlock);
        // The days alone do not say that an unlock is available, because they outlive the item.
        // HasFreeUnlock has to be asked first.
        EXPECT_EQ(feature->FreeUnlockDays(), c.freeUnlockDays);
        EXPECT_EQ(feature->UnlockedDays(), 7);
        EXPECT_EQ(feature->MobilePrice(), 499);
        EXPECT_EQ(updates, 1) << "Updated once in the frame after the answer";
        // Reset here so that the count of 1 holds for each case on its own.
        updates = 0;
    }
    // Only the last answer counts: "e" is golden, and "a" from the first case no longer is, since
    // an answer replaces the slots and does not merge them.
    EXPECT_TRUE(feature->IsSlotGolden(*games->GetGame("e")));
    EXPECT_FALSE(feature->IsSlotGolden(*games->GetGame("a")));
}

// Starts from one golden game and a free unlock, then sends an answer with a good status but no
// data, and after it a refused call.
TEST_F(GoldenSlotTest, AnAnswerWithoutDataOrAFailedCallChangesNothing) {
    Update(GetAnswer(R"({"a": {"started": 1, "expired": 2}})"));
    updates = 0;
    Update(R"({"status": 200})");
    // Called directly and not through Update, because the test needs the task to look at its
    // result.
    auto failed = feature->UpdateData();
    AnswerJson(R"({"status": 400, "errors": [{"code": 17, "message": "refused"}]})");
    loop.RunFrames(10);
    // A refused call still completes its task, with a null result, so a caller that waits for it
    // is not left hanging.
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_EQ(failed.Result(), nullptr);
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"a 1-2"}));
    EXPECT_TRUE(feature->HasFreeUnlock());
    EXPECT_EQ(updates, 0);
}

TEST_F(GoldenSlotTest, ReloadCompletesOnlyOnceTheAnswerIsApplied) {
    auto reload = feature->Reload();
    // No answer has been given yet, so frames alone must not complete the task.
    loop.RunFrames(3);
    EXPECT_FALSE(reload.IsCompleted());
    AnswerJson(GetAnswer(R"({"d": {"started": 1, "expired": 2}})"));
    EXPECT_TRUE(loop.RunUntil([&] { return reload.IsCompleted(); }, 1));
    // Checked with no further frame after completion: whoever awaits Reload may read the new slots
    // at once.
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"d 1-2"}));
}

TEST_F(GoldenSlotTest, PushesPatchTheSlotsWithoutUpdated) {
    Update(GetAnswer(R"({"a": {"started": 1, "expired": 2}, "b": {"started": 3, "expired": 4}})"));
    updates = 0;
    // The warnings are compared as a whole list, so what the set-up logged has to go first.
    log.Take();
    struct Case {
        const char* name;
        std::string payload;
        std::vector<std::string> slots;
        std::vector<std::string> warnings;
    };
    // Every case builds on the one before. The times given to "a" and the added "c" stay in the
    // later expectations, and the last two cases must leave that list untouched.
    const Case cases[] = {
        {"a golden game gets new times in its place",
         R"({"booked": {"a": {"started": 100, "expired": 2000000000}}})",
         {"a 100-2000000000", "b 3-4"},
         {}},
        {"a new game is added at the end, an unknown one left out",
         R"({"booked": {"zz": {"started": 1, "expired": 2}, "c": {"started": 5, "expired": 6}}})",
         {"a 100-2000000000", "b 3-4", "c 5-6"},
         {}},
        {"no booked",
         R"({"slots": {"d": {"started": 1, "expired": 2}}})",
         {"a 100-2000000000", "b 3-4", "c 5-6"},
         {"[GoldenSlot] GoldenSlot push without \"booked\", nothing changed"}},
        {"a payload that is no object", R"("booked")", {"a 100-2000000000", "b 3-4", "c 5-6"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        feature->ParseMessage(foundation::json::Value::Parse(Push(c.payload)));
        // Updated would come in a frame after the change, as it does for a get answer, so the zero
        // below means something only once frames have passed.
        loop.RunFrames(10);
        EXPECT_EQ(GoldenSlugs(), c.slots);
        EXPECT_EQ(updates, 0);
        // An empty list means that the case does not look at warnings, not that there are none.
        // The payload that is no object does log one, which the next test covers.
        if (!c.warnings.empty()) {
            EXPECT_EQ(log.Texts(platform::engine::LogLevel::Warning), c.warnings);
        }
        log.Take();
    }
}

TEST_F(GoldenSlotTest, AnUnreadablePushIsLoggedOnTheFeaturesChannel) {
    feature->ParseMessage(foundation::json::Value::Parse(Push(R"("booked")")));
    const auto warnings = log.Texts(platform::engine::LogLevel::Warning);
    // Has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(warnings.size(), 1u);
    // Only the start of the message is fixed, and whatever detail follows is left open.
    EXPECT_TRUE(warnings.front().starts_with("[GoldenSlot] GoldenSlot push could not be read"))
        << warnings.front();
}

// Follows one buy through its steps: the buy request, its answer with the cart, the store
// purchase, the success event and the reload.
TEST_F(GoldenSlotTest, ABuyPurchasesTheOfferWithTheCartAndReloadsOnTheNextSuccess) {
    Update(GetAnswer(R"({})"));
    // Drops the requests made by the set-up, so that sent[0] is the buy.
    sent.clear();
    // The task is dropped because the test follows the buy by its requests. The first one is sent
    // before the call returns.
    feature->BuyGoldenSlotAsync(games->GetGame("c")).Forget();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::Value::Parse(sent[0].body)["slotSlug"].AsString(), "c");
    AnswerJson(R"({"status": 200, "data": {"ShoppingCartId": "cart-9"}})");
    loop.RunFrames(10);
    // The product id carries the mobile price of 499 from the get answer, and the cart id comes
    // from the buy answer.
    EXPECT_EQ(purchases, (std::vector<std::string>{"offer_499_android cart cart-9"}));
    // Starting the purchase does not reload anything yet. The get request waits for the store's
    // success event.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"golden-slots/buy"}));

    purchaseSuccess.Raise();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"golden-slots/buy", "golden-slots/get"}));
    AnswerJson(GetAnswer(R"({"c": {"started": 1, "expired": 2}})"));
    loop.RunFrames(10);
    EXPECT_EQ(GoldenSlugs(), (std::vector<std::string>{"c 1-2"}));
    // The count stays at 2, the buy and its one get. A subscription left in place would send a
    // third request here, and one more for every later purchase.
    purchaseSuccess.Raise();
    EXPECT_EQ(sent.size(), 2u) << "the feature stops listening after the first success";
}

TEST_F(GoldenSlotTest, ABuyStartsNoPurchaseWithoutAnAnswerItsDataOrAProductId) {
    // Provides the mobile price of 499 that the last case expects in its error text.
    Update(GetAnswer(R"({})"));
    struct Case {
        const char* name;
        std::string answer;
        int status;
        // The first two cases stop before a product id matters and pass none. The last passes an
        // empty one, which is not the same as nullopt.
        std::optional<std::string> productId;
        std::string error;
    };
    const Case cases[] = {
        {"the call fails", R"({"status": 400, "errors": [{"code": 1, "message": "x"}]})", 200,
         std::nullopt, ""},
        {"an answer without data", R"({"status": 200})", 200, std::nullopt,
         "[GoldenSlot] BuyGoldenSlotAsync - the buy answer has no data, no purchase started"},
        {"an empty product id", R"({"status": 200, "data": {"ShoppingCartId": "c-1"}})", 200,
         std::string(),
         "[GoldenSlot] BuyGoldenSlotAsync - ProductIdentifier not set! MobilePrice:499"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        productIdOverride = c.productId;
        log.Take();
        feature->BuyGoldenSlotAsync(games->GetGame("a")).Forget();
        // The refused call fails by the 400 inside its body, as the status passed beside it is 200
        // in every case.
        AnswerJson(c.answer, c.status);
        loop.RunFrames(10);
        // The list is not cleared between the cases, so it must stay empty through all of them.
        EXPECT_TRUE(purchases.empty());
        const auto errors = log.Texts(platform::engine::LogLevel::Error);
        if (c.error.empty()) {
            // The feature adds no error of its own to a failed call. Errors on other channels are
            // allowed, so only those with the feature's tag are counted.
            EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                    [](const std::string& e) {
                                        return e.find("GoldenSlot]") != std::string::npos;
                                    }),
                      0);
        } else {
            // Looks for the message among the errors and does not compare the whole list, so other
            // entries do no harm.
            EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
                << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(GoldenSlotTest, TheFreeUnlockNeedsAnItemAndReloadsAfterItsAnswer) {
    // With an amount of 0 there is no free unlock, and the call below must end before it sends
    // anything.
    Update(GetAnswer(R"({})", R"("FreeUnlockItemAmount": 0)"));
    sent.clear();
    feature->UnlockGoldenSlotAsync(games->GetGame("b")).Forget();
    EXPECT_TRUE(sent.empty()) << "no item, no call";

    // The fixture's default terms bring an item back, so the same call now goes through.
    Update(GetAnswer(R"({})"));
    sent.clear();
    feature->UnlockGoldenSlotAsync(games->GetGame("b")).Forget();
    ASSERT_EQ(Paths(), (std::vector<std::string>{"golden-slots/useItem"}));
    EXPECT_EQ(json::Value::Parse(sent[0].body)["slotSlug"].AsString(), "b");
    AnswerJson(R"({"status": 200, "data": {"MyData": {}}})");
    loop.RunFrames(10);
    // Unlike the buy, the unlock reloads as soon as its own answer is in, without waiting for a
    // store event.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"golden-slots/useItem", "golden-slots/get"}));
}

// The type is matched exactly, case included, and everything else gets an empty path.
TEST_F(GoldenSlotTest, OnlyTheGoldenSlotRewardHasAnExtension) {
    EXPECT_EQ(feature->GetRewardExtension("goldenslot"),
              "rewards/Goldenslot Reward Icon Extension");
    EXPECT_EQ(feature->GetRewardExtension("GoldenSlot"), "");
    EXPECT_EQ(feature->GetRewardExtension("chips"), "");
}

// The result keeps its sign: a slot that ended a minute ago gives -60 and not 0, so callers have
// to expect negative values. The start plays no part in it.
TEST_F(GoldenSlotTest, TimeLeftIsTheEndMinusTheServerTime) {
    const std::int32_t now = foundation::UnixTime::CurrentTime();
    EXPECT_EQ(Feature::TimeLeft({now - 100, now + 3600}).count(), 3600);
    EXPECT_EQ(Feature::TimeLeft({now - 100, now - 60}).count(), -60);
}

}  // namespace
}  // namespace goldenslottest
