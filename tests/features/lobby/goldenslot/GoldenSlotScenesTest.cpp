// The golden-slot components: the buy dialog's offer (free unlock or purchase, the singular
// and plural texts, the price and its retries, a dialog without its game), the bet-select
// popup's buy icon (time left in its largest unit, refreshed by get answers only) and the
// reward extension's game.

#include <gtest/gtest.h>

#include "GoldenSlotFixture.h"
#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/lobby/goldenslot/BuyDialogScene.h"
#include "features/lobby/goldenslot/GoldenSlotBuyIcon.h"
#include "features/lobby/goldenslot/GoldenSlotRewardPrefab.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/ui/Text.h"
#include "ui/ConfirmButton.h"
#include "ui/LocalizedText.h"

namespace goldenslottest {
namespace {

using features::lobby::GoldenSlot::BuyDialogScene;
using platform::engine::Object;

// The using-declaration makes Initialize public, so a test can pass the scene parameter itself and
// choose the moment.
class TestDialog : public BuyDialogScene {
public:
    using BuyDialogScene::Initialize;
};

// Adds a scripted product loader to the golden-slot fixture. A test sets failLoads before
// Initialize and reads the requests back from loads.
class GoldenSlotScenesTest : public GoldenSlotTest {
protected:
    GoldenSlotScenesTest() {
        // Starts from the services already set and replaces loadProduct alone, so the other hooks
        // keep working.
        Feature::Services services = Feature::GetServices();
        services.loadProduct = [this](std::int32_t pricePoint, bool isOffer,
                                      std::function<void(const std::string&)> onLoaded,
                                      std::function<void()> onFailed) {
            // Written down before the outcome is decided, so failed requests count too. A price
            // point of 499 asked for as an offer becomes "499 offer".
            loads.push_back(std::to_string(pricePoint) + (isOffer ? " offer" : ""));
            // The outcome is reported inside the call, with no frame in between. With failLoads at
            // 2, the first two requests fail and the third gets the price.
            if (failLoads > 0) {
                --failLoads;
                onFailed();
            } else {
                onLoaded("4,99 €");
            }
        };
        Feature::SetServices(std::move(services));
    }

    // The dialog's parts under one object, each on its own child.
    TestDialog& MakeDialog() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("BuyDialog");
        auto& dialog = root.AddComponent<TestDialog>();
        auto text = [&root](const char* name) -> ui::LocalizedText* {
            Object& object = Object::Create(name, &root);
            object.AddComponent<platform::ui::Text>();
            return &object.AddComponent<ui::LocalizedText>();
        };
        // The parts need objects of their own because the tests read ActiveSelf part by part. On a
        // shared object, hiding the buy button would hide the free button as well.
        dialog.description1 = text("Description");
        dialog.freeAdditionText = text("FreeAddition");
        dialog.priceTag = &Object::Create("Price", &root).AddComponent<platform::ui::Text>();
        dialog.freeButton = &Object::Create("Free", &root).AddComponent<ui::ConfirmButton>();
        dialog.buyButton = &Object::Create("Buy", &root).AddComponent<ui::DefaultButton>();
        // The frame runs after the wiring, so the components meet it with their fields set, and
        // before the test calls Initialize.
        loop.RunFrame();
        return dialog;
    }

    // One entry per request in the order made, failed ones included.
    std::vector<std::string> loads;
    int failLoads = 0;
};

// Each case applies a get answer, opens a new dialog on a game that is not golden and checks which
// of the two offers it shows.
TEST_F(GoldenSlotScenesTest, TheDialogOffersTheFreeUnlockOrThePurchase) {
    struct Case {
        const char* name;
        std::string terms;
        bool free;
        int days;
        std::string slug;
    };
    // UnlockedDays and DurationDays differ wherever an item exists, so the shown number tells
    // which was used. With an amount of 0 the item's 3 days are ignored and the 7 of the purchase
    // appear. The slug ends in "sl" for exactly 1 day and in "pl" for 3 or 7.
    const Case cases[] = {
        {"a free item of 3 days",
         R"("UnlockedDays": 7, "MobilePriceId": 499, "FreeUnlockItemAmount": 1,
            "CurrentFreeUnlockItem": {"DurationDays": 3})",
         true, 3, "goldenslot.make_golden_for_pl"},
        {"a free item of 1 day",
         R"("UnlockedDays": 7, "MobilePriceId": 499, "FreeUnlockItemAmount": 1,
            "CurrentFreeUnlockItem": {"DurationDays": 1})",
         true, 1, "goldenslot.make_golden_for_sl"},
        {"an item without any left offers the purchase",
         R"("UnlockedDays": 7, "MobilePriceId": 499, "FreeUnlockItemAmount": 0,
            "CurrentFreeUnlockItem": {"DurationDays": 3})",
         false, 7, "goldenslot.make_golden_for_pl"},
        {"a purchase of 1 day", R"("UnlockedDays": 1, "MobilePriceId": 499)", false, 1,
         "goldenslot.make_golden_for_sl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Update(GetAnswer("{}", c.terms));
        // The list grows over the whole test, so a request from an earlier case would otherwise
        // count for this one.
        loads.clear();
        auto& dialog = MakeDialog();
        dialog.Initialize(foundation::SceneParameter("game", games->GetGame("a")));
        EXPECT_EQ(dialog.ShownDays(), c.days);
        EXPECT_EQ(dialog.description1->TranslationSlug(), c.slug);
        EXPECT_EQ(dialog.buyButton->GetObject().ActiveSelf(), !c.free);
        EXPECT_EQ(dialog.freeButton->GetObject().ActiveSelf(), c.free);
        EXPECT_EQ(dialog.freeAdditionText->GetObject().ActiveSelf(), c.free);
        // The free offer must not ask for a price at all, which is also why its price tag stays
        // empty below.
        EXPECT_EQ(loads,
                  c.free ? std::vector<std::string>{} : std::vector<std::string>{"499 offer"});
        EXPECT_EQ(dialog.priceTag->GetText(), c.free ? "" : "4,99 €");
        // The old dialog goes before the next case builds its own under the same name, and the
        // frame gives the loop a turn in between.
        Object::Destroy(dialog.GetObject());
        loop.RunFrame();
    }
}

// The tries fall at about 0, 2 and 4 seconds. The checks at 1.9, 2.1 and 4.2 seconds sit around
// those moments, so both a retry that comes too early and one that is missing show up.
TEST_F(GoldenSlotScenesTest, APriceThatFailsToLoadIsAskedForEveryTwoSeconds) {
    Update(GetAnswer("{}", R"("UnlockedDays": 7, "MobilePriceId": 499)"));
    failLoads = 2;
    auto& dialog = MakeDialog();
    dialog.Initialize(foundation::SceneParameter("game", games->GetGame("a")));
    // The first request leaves during Initialize itself, before any time has passed.
    EXPECT_EQ(loads.size(), 1u);
    loop.RunFor(1.9);
    EXPECT_EQ(loads.size(), 1u);
    loop.RunFor(0.2);
    EXPECT_EQ(loads.size(), 2u);
    loop.RunFor(2.1);
    EXPECT_EQ(loads.size(), 3u);
    EXPECT_EQ(dialog.priceTag->GetText(), "4,99 €");
    // Five seconds would leave room for two more tries if the timer kept running after the
    // success.
    loop.RunFor(5);
    EXPECT_EQ(loads.size(), 3u) << "no more loads once the price is there";
}

TEST_F(GoldenSlotScenesTest, ADialogWithoutItsGameLogsAndOffersNothing) {
    auto& dialog = MakeDialog();
    // Empties the log, since the check below compares the complete list of errors and building the
    // dialog may have logged something.
    log.Take();
    dialog.Initialize(foundation::SceneParameter());
    EXPECT_EQ(log.Texts(platform::engine::LogLevel::Error),
              std::vector<std::string>{"[GoldenSlot] 'game' parameter missing in GoldenSlot "
                                       "BuyDialogScene."});
    EXPECT_EQ(dialog.Game(), nullptr);
    EXPECT_TRUE(loads.empty());
}

// The reward's SubType holds the game's slug, and the extension passes that game on to its icon.
TEST_F(GoldenSlotScenesTest, TheRewardExtensionShowsTheGameOfTheRewardsSubType) {
    Object& root = loop.Scenes().ActiveScene().CreateObject("Extension");
    auto& extension = root.AddComponent<features::lobby::GoldenSlot::GoldenSlotRewardPrefab>();
    extension.gameIcon =
        &Object::Create("Icon", &root).AddComponent<features::lobby::GameIcons::SimpleGameIcon>();
    loop.RunFrame();
    core::data::SerializedReward record;
    record.Type = "goldenslot";
    record.SubType = "c";
    extension.SetReward(core::data::RewardHelper::ToReward(record));
    // Without this check two null pointers would compare equal below, and the test would pass with
    // no game at all.
    ASSERT_NE(extension.gameIcon->Game(), nullptr);
    EXPECT_EQ(extension.gameIcon->Game(), games->GetGame("c"));
}

TEST_F(GoldenSlotScenesTest, TheBuyIconShowsTheTimeLeftInItsLargestUnit) {
    // Read once, so that the start and end of both slots are counted from the same second.
    const std::int32_t now = foundation::UnixTime::CurrentTime();
    // Gives one member of the slots object without outer braces, so that callers can join several
    // with commas. The start lies 10 seconds back, which makes the slot a running one.
    const auto slot = [now](const char* slug, int secondsLeft) {
        return "\"" + std::string(slug) + R"(": {"started": )" + std::to_string(now - 10) +
               R"(, "expired": )" + std::to_string(now + secondsLeft) + "}";
    };
    // For "a" the 5 hours and 30 seconds are dropped and 2 days remain. For "b" 2720 seconds give
    // 45 minutes, and the spare 20 seconds keep it at 45 if the clock moves on a little during the
    // test.
    Update(GetAnswer("{" + slot("a", 2 * 86400 + 5 * 3600 + 30) + ", " + slot("b", 45 * 60 + 20) +
                     "}"));
    Object& root = loop.Scenes().ActiveScene().CreateObject("BuyIcon");
    auto& icon = root.AddComponent<features::lobby::GoldenSlot::GoldenSlotBuyIcon>();
    icon.iconButton = &Object::Create("Icon", &root).AddComponent<ui::DefaultButton>();
    icon.buyButton = &Object::Create("Buy", &root).AddComponent<ui::DefaultButton>();
    Object& timeObject = Object::Create("TimeLeft", &root);
    timeObject.AddComponent<platform::ui::Text>();
    icon.timeLeft = &timeObject.AddComponent<ui::LocalizedText>();
    loop.RunFrame();

    // The suffix is compared with its unit still a translation key between ### marks, so the
    // expectation does not depend on a language.
    const std::pair<const char*, std::string> cases[] = {{"a", "\n2 ###div.days### "},
                                                         {"b", "\n45 ###div.minutes### "}};
    for (const auto& [slug, suffix] : cases) {
        SCOPED_TRACE(slug);
        // The same icon serves all the games, so SetGame has to set every part again and not rely
        // on a fresh state.
        icon.SetGame(games->GetGame(slug));
        EXPECT_FALSE(icon.buyButton->GetObject().ActiveSelf());
        EXPECT_FALSE(icon.iconButton->Interactable());
        EXPECT_TRUE(timeObject.ActiveSelf());
        EXPECT_EQ(icon.timeLeft->Suffix(), suffix);
    }

    // "c" is missing from the answer and so is not golden. All three states must flip back from
    // what "b" left behind.
    icon.SetGame(games->GetGame("c"));
    EXPECT_TRUE(icon.buyButton->GetObject().ActiveSelf());
    EXPECT_TRUE(icon.iconButton->Interactable());
    EXPECT_FALSE(timeObject.ActiveSelf());

    icon.SetGame(games->GetGame("b"));
    // The push moves the end of "b" to 3 days and 100 seconds from now, while the icon is still
    // showing its 45 minutes.
    feature->ParseMessage(foundation::json::Value::Parse(
        Push(R"({"booked": {)" + slot("b", 3 * 86400 + 100) + "}}")));
    loop.RunFrames(3);
    EXPECT_EQ(icon.timeLeft->Suffix(), "\n45 ###div.minutes### ")
        << "a push raises no Updated: the icon keeps its time until the next get answer";
    // The same times as in the push, this time in a get answer. Only now does the icon follow,
    // which shows that the trigger matters and not the data.
    Update(GetAnswer("{" + slot("b", 3 * 86400 + 100) + "}"));
    EXPECT_EQ(icon.timeLeft->Suffix(), "\n3 ###div.days### ");
}

}  // namespace
}  // namespace goldenslottest
