// The payment bars: the texts and the filler position both bars draw, the shop's bar (its next
// threshold, the collapsed window by the settings rows, the completed state, taps while it
// changes state), the purchase-result popup's bar and the purchase-result popup itself (the
// goods row's width, the next line, a status without an enabled bar).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/L10nFixture.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/scenes/SceneHelper.h"
#include "features/shop/shopv2/Bar.h"
#include "features/shop/shopv2/BarPoint.h"
#include "features/shop/shopv2/PaymentBarContent.h"
#include "features/shop/shopv2/PaymentBarFormat.h"
#include "features/shop/shopv2/PurchasedScene.h"
#include "features/shop/shopv2/ShopBarPoint.h"
#include "features/shop/shopv2/ShopPaymentBar.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"
#include "ui/RewardItem.h"

namespace paymentbartest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
namespace Format = ShopV2::PaymentBarFormat;
namespace engine = platform::engine;
using core::network::ClosePurchaseResponse;
using core::network::PaymentBarStatus;
using engine::Object;
using platform::ui::EnsureRect;

// Feeds payment bar states made of thresholds, progress percentages and an end time into the
// shared format functions, the shop's bar, the popup's bar and the popup itself, then reads back
// texts, positions and visibility. The fixtures build on each other: the base one loads these
// texts and owns the clock and loop, the next adds a hand-made bar, and the last puts that bar
// into a popup. Animations advance when a test moves the manual clock and runs frames. A text is
// addressed by section and key, as in paymentbar.bar_info_missing, and the placeholders in braces
// are filled by the code under test.
constexpr const char* kTexts =
    "[paymentbar]\n"
    "bar_bonus_title_time = Monthly bonus: {time}left\n"
    "bar_completed = All done\n"
    "bar_time_still = Still\n"
    "bar_info_missing = {currencyAmount} to go\n"
    "next_reward = Pay {amount} more for {rewardAmount}\n"
    "next_reward_purchased = Only {currencyAmount} to go\n"
    "[shop]\n"
    "currency_joker = Joker\n"
    "currency_joker_plural = Jokers\n";

// Progress is a percentage, where 100 means reached. The difference stays a string because it is
// inserted into the price format as it stands.
PaymentBarStatus::StatusThreshold Threshold(int amount, int progress, std::string diff) {
    PaymentBarStatus::StatusThreshold threshold;
    threshold.Amount = amount;
    threshold.CurrencySymbol = "€";
    threshold.Progress = progress;
    threshold.Difference = std::move(diff);
    threshold.Reward.Type = "chips";
    // Ties the reward to the threshold so that an expected text can be worked out: the threshold
    // of 25 gives 25 * 50000 = 1250000 chips.
    threshold.Reward.Amount = std::to_string(amount * 50000);
    return threshold;
}

// Thresholds of 10, 25 and 50 with these progresses; the period ends in two hours.
PaymentBarStatus Status(std::vector<int> progress) {
    PaymentBarStatus status;
    status.Enabled = true;
    status.PriceFormat = "{{price}} {{currency}}";
    const int amounts[] = {10, 25, 50};
    for (std::size_t i = 0; i < progress.size(); ++i) {
        // The amounts repeat after three entries, so a fourth progress value would get the amount
        // 10 again rather than read past the array.
        status.Thresholds.push_back(Threshold(amounts[i % 3], progress[i], "5.01"));
    }
    // Counted from the server time, not from the test's manual clock, so that the period is still
    // running when a bar works out the time left.
    status.EndTime =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime()) + 2 * 3600;
    return status;
}

// Reads the Text component beside the localized one, which is what the player would see after
// translation and filling. An unset reference gives an empty string instead of a crash.
std::string TextOf(const engine::Ref<ui::LocalizedText>& text) {
    return text.Get() ? text->GetObject().GetComponent<platform::ui::Text>()->GetText() : "";
}

// Base fixture for both bars. Its members depend on each other in declaration order: the loop
// takes the clock and the app takes the loop, so reordering them would hand out references to
// objects not yet built.
class PaymentBarTest : public ::testing::Test {
protected:
    // Texts and locale have to be in place before Load, which is the step that brings up the app
    // with them.
    PaymentBarTest() {
        app.textMapping = kTexts;
        app.userLocale = "en_GB";
        app.Load();
    }

    // Builds the shop's bar under a canvas of fixed size and initializes it, but gives it no
    // status; a test can set its rows and positions first and then call Set.
    ShopV2::ShopPaymentBar& MakeShopBar() {
        auto& root = app.scene->CreateObject("Canvas");
        EnsureRect(root).SetSizeDelta({1920, 1080});
        auto& bar = ShopV2::BuildShopPaymentBar(root, 0);
        const double markers[] = {100, 300, 500};
        // Puts the points at x = 100, 300 and 500, keeping their heights, so that filler positions
        // can be calculated by hand. The marker array has three entries, which is the number of
        // points this loop can serve.
        for (std::size_t i = 0; i < bar.points.size(); ++i) {
            auto& rect = EnsureRect(bar.points[i]->GetObject());
            rect.SetAnchoredPosition({markers[i], rect.AnchoredPosition().y});
        }
        loop.RunFrame();
        bar.Initialize();
        return bar;
    }

    // Moves the clock and the loop together in steps of 0.05 seconds, so tweens and delayed
    // actions pass through intermediate frames. The time is rounded up to a whole step, so a run
    // may last slightly longer than asked.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            clock.Advance(0.05);
            loop.RunFrame();
        }
    }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    l10ntest::L10nApp app{loop};
};

// Every occurrence of a placeholder is replaced, also a repeated one. A format without the known
// placeholders, such as "{0} €", comes back unchanged.
TEST(PaymentBarFormatTest, PriceFormatsReplaceEveryPlaceholderAndKeepTheRest) {
    struct Case {
        std::string format;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"{{price}} {{currency}}", "5.01 €"},
        {"{{currency}}{{price}}", "€5.01"},
        {"{{price}} / {{price}} {{currency}}", "5.01 / 5.01 €"},
        {"{0} €", "{0} €"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::PriceText(c.format, "5.01", "€"), c.expected) << c.format;
    }
}

// The filler keeps 16 units away from a marker. With progress 100, 40, 0 it runs between 100 + 16
// = 116 and 300 - 16 = 284, and 40 percent of those 168 units puts it at 183.2. The first stretch
// starts at 0, so 50 percent gives 84 * 0.5 = 42. Without markers or progress the result is 0.
TEST(PaymentBarFormatTest, TheFillerStandsBetweenTheMarkersOfTheLastThresholdWithProgress) {
    struct Case {
        std::vector<int> progress;
        std::vector<double> markers;
        double expected;
    };
    const std::vector<Case> cases = {
        {{100, 40, 0}, {100, 300, 500}, 116 + (284 - 116) * 0.4},
        {{100, 100, 100}, {100, 300, 500}, 484},
        {{50, 0, 0}, {100, 300, 500}, 42},
        {{0, 0, 0}, {100, 300, 500}, 0},
        // A threshold beyond the last marker is ignored.
        {{100, 100, 100, 60}, {100, 300, 500}, 484},
        {{100, 40}, {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<PaymentBarStatus::StatusThreshold> thresholds;
        for (int progress : c.progress) {
            thresholds.push_back(Threshold(10, progress, "1"));
        }
        EXPECT_DOUBLE_EQ(Format::FillerOffset(thresholds, c.markers), c.expected)
            << testing::PrintToString(c.progress);
    }
}

// The whole string has to be a number: "5x" counts as 0, not as 5. Zero and one take the singular,
// five the plural, and the joker type is recognised with either a capital or a small first letter.
TEST_F(PaymentBarTest, RewardNamesReadTheAmountAsANumberOrZero) {
    using core::l10n::CoreExtensionMethods;
    EXPECT_EQ(Format::RewardName("chips", "500000"),
              CoreExtensionMethods::ToChipString(500000, false, true) + " chips");
    EXPECT_EQ(Format::RewardName("chips", "lots"),
              CoreExtensionMethods::ToChipString(0, false, true) + " chips");
    EXPECT_EQ(Format::RewardName("RudevavJoker", "1"), "1 Joker");
    EXPECT_EQ(Format::RewardName("rudevavJoker", "5"), "5 Jokers");
    EXPECT_EQ(Format::RewardName("RudevavJoker", "5x"), "0 Joker");
}

TEST_F(PaymentBarTest, TheShopBarNamesTheNextThresholdAndPlacesItsWindowByItsRow) {
    auto& bar = MakeShopBar();
    // A row holds a threshold index, the window's x and the left mask padding. Progress 100, 40, 0
    // makes index 1 the next threshold, so the second row applies: x = -40 and padding 55.
    bar.settings = {{0, 120, 10}, {1, -40, 55}};
    bar.Set(Status({100, 40, 0}));
    // The second stretch runs from 116 to 284, and 40 percent of it gives 116 + 67.2.
    EXPECT_DOUBLE_EQ(EnsureRect(*bar.fillerCurrent).AnchoredPosition().x, 183.2);
    EXPECT_EQ(bar.NextPoint(), 1);
    EXPECT_TRUE(bar.points[0]->IsDone());
    EXPECT_FALSE(bar.points[1]->IsDone());
    EXPECT_EQ(bar.points[1]->targetPrice->GetText(), "25 €");
    EXPECT_TRUE(bar.nextRewards->GetObject().ActiveSelf());
    // The price comes from the next threshold's difference run through the status's price format,
    // and the reward is 25 * 50000 chips.
    EXPECT_EQ(TextOf(bar.nextRewards),
              "Pay 5.01 € more for " +
                  core::l10n::CoreExtensionMethods::ToChipString(1250000, false, true) + " chips");
    // Compares just the beginning, since the rest is the remaining time, which depends on the
    // moment the test runs.
    EXPECT_EQ(TextOf(bar.monthlyBonusTxt).rfind("Monthly bonus: ", 0), 0u);
    EXPECT_TRUE(
        foundation::ExtensionMethods::HasDelayedActionWithId(bar, ShopV2::ShopPaymentBar::TimerId));
    EXPECT_DOUBLE_EQ(EnsureRect(*bar.progressionHolder).AnchoredPosition().x, -40);
    EXPECT_EQ(bar.MaskPadding(), (ShopV2::ShopPaymentBar::Padding{55, 0, -10, 0}));
    // The bar slides in over time, so its final height can be checked once enough frames have
    // passed.
    Run(1.1);
    EXPECT_DOUBLE_EQ(EnsureRect(bar.GetObject()).AnchoredPosition().y, 0) << "slid into view";
}

TEST_F(PaymentBarTest, AShopBarWithEveryThresholdReachedIsCompleteAndUsesTheAllDoneRow) {
    auto& bar = MakeShopBar();
    bar.settings = {{-1, 77, 33}};
    // Sets an unfinished state first, so that the countdown and the next-reward line exist and the
    // completed state has to take them away again.
    bar.Set(Status({100, 40, 0}));
    bar.Set(Status({100, 100, 100}));
    // With nothing left to reach the index is -1, and that value also selects the settings row,
    // here the one with x = 77 and padding 33.
    EXPECT_EQ(bar.NextPoint(), -1);
    EXPECT_FALSE(bar.nextRewards->GetObject().ActiveSelf());
    EXPECT_EQ(TextOf(bar.monthlyBonusTxt), "All done");
    EXPECT_FALSE(
        foundation::ExtensionMethods::HasDelayedActionWithId(bar, ShopV2::ShopPaymentBar::TimerId));
    EXPECT_DOUBLE_EQ(EnsureRect(*bar.progressionHolder).AnchoredPosition().x, 77);
    EXPECT_EQ(bar.MaskPadding().left, 33);
}

TEST_F(PaymentBarTest, WithoutARowTheWindowStandsAtTheCollapsedPositionWithPadding125) {
    auto& bar = MakeShopBar();
    // The row is for index 2 while the next threshold is 1, so no row matches and the fallback
    // position and padding apply.
    bar.settings = {{2, 300, 1}};
    bar.collapsedProgressPos = {12, -8};
    bar.Set(Status({100, 40, 0}));
    EXPECT_DOUBLE_EQ(EnsureRect(*bar.progressionHolder).AnchoredPosition().x, 12);
    EXPECT_EQ(bar.MaskPadding().left, 125);
    // The test index takes effect at the next ResetView, which then finds the row for index 2 and
    // moves the window from 12 to 300.
    bar.isTesting = true;
    bar.testIndex = 2;
    bar.ResetView();
    EXPECT_DOUBLE_EQ(EnsureRect(*bar.progressionHolder).AnchoredPosition().x, 300)
        << "the test index replaces the computed one";
}

// The expanded flag flips as soon as a tap is accepted, while CanToggle stays false until the
// animation has finished. A tap in between changes nothing and sends no signal.
TEST_F(PaymentBarTest, ATapWhileTheBarExpandsDoesNothingAndTheNextOneCollapsesIt) {
    auto& bar = MakeShopBar();
    bar.Set(Status({100, 40, 0}));
    std::vector<bool> toggles;
    // Each accepted tap reports its direction and the animation's length, so the list ends with
    // two entries although the bar was tapped three times.
    bar.Toggled.Subscribe([&](bool expanded, double seconds, platform::tween::Ease) {
        toggles.push_back(expanded);
        EXPECT_EQ(seconds, bar.speed);
    });
    bar.ToggleBar();
    EXPECT_TRUE(bar.IsExpanded());
    EXPECT_FALSE(bar.CanToggle());
    bar.ToggleBar();
    EXPECT_TRUE(bar.IsExpanded()) << "ignored while expanding";
    // The extra 0.2 seconds carry the run past the end of the animation, so the sizes below are
    // final values.
    Run(bar.speed + 0.2);
    EXPECT_EQ(EnsureRect(*bar.targetBackground).SizeDelta().x, bar.expandedSize.x);
    EXPECT_EQ(bar.MaskPadding().right, -100);
    EXPECT_FALSE(bar.progressMask->Enabled()) << "the whole row shows";
    bar.ToggleBar();
    EXPECT_FALSE(bar.IsExpanded());
    // The mask is back before any frame of the collapse has run, so the row is clipped while the
    // window shrinks. On expanding, the mask was checked as off after the animation.
    EXPECT_TRUE(bar.progressMask->Enabled());
    Run(bar.speed + 0.2);
    EXPECT_TRUE(bar.CanToggle());
    EXPECT_EQ(EnsureRect(*bar.targetBackground).SizeDelta().x, bar.collapsedSize.x);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

// The purchase-result popup's bar, built by hand: a filler, three points, the time label and
// the bubble.
class ResultBarTest : public PaymentBarTest {
protected:
    // Assembles the bar's references by hand and runs one frame before returning, so a test starts
    // with components that have been through an update. No status is set yet.
    ShopV2::Bar& MakeBar() {
        auto& root = app.scene->CreateObject("Bar");
        auto& bar = root.AddComponent<ShopV2::Bar>();
        bar.fillerCurrent = &Object::Create("Filler", &root);
        for (int i = 0; i < 3; ++i) {
            auto& object = Object::Create("Point" + std::to_string(i), &root);
            // Same markers as in the shop bar tests: 100, 300 and 500.
            EnsureRect(object).SetAnchoredPosition({100.0 + 200 * i, 0});
            auto& point = object.AddComponent<ShopV2::BarPoint>();
            point.targetPrice =
                &Object::Create("Price", &object).AddComponent<foundation::SkinableText>();
            point.checkMarkIcon = &Object::Create("Check", &object);
            bar.points.emplace_back(point);
        }
        bar.timeLabel = &AddLocalized(root, "Time");
        auto& bubble = Object::Create("Bubble", &root);
        bar.infoPopup = &bubble.AddComponent<ui::Popup>();
        // The slug supplies the sentence whose {currencyAmount} the bar fills, giving "5.01 € to
        // go" for the default difference.
        bar.infoPopupLabel = &AddLocalized(bubble, "Info", "paymentbar.bar_info_missing");
        loop.RunFrame();
        return bar;
    }
    // The Text component goes on the same object because that is where the translated string is
    // written and where TextOf looks for it.
    ui::LocalizedText& AddLocalized(Object& parent, std::string name, std::string slug = "") {
        auto& object = Object::Create(std::move(name), &parent);
        object.AddComponent<platform::ui::Text>();
        auto& text = object.AddComponent<ui::LocalizedText>();
        text.translationSlug = std::move(slug);
        return text;
    }
};

TEST_F(ResultBarTest, APointShowsItsPriceUntilReachedThenItsCheckMark) {
    auto& bar = MakeBar();
    // 99 percent is the edge just below reached: the second point must still show its price, while
    // the first, at 100, has its check mark.
    bar.Set(Status({100, 99, 0}));
    // Returns the visibility of price and check mark together, so a point showing both or neither
    // would fail as well.
    const auto shown = [&](int i) {
        return std::pair(bar.points[i]->targetPrice->GetObject().ActiveSelf(),
                         bar.points[i]->checkMarkIcon->ActiveSelf());
    };
    EXPECT_EQ(shown(0), std::pair(false, true));
    EXPECT_EQ(shown(1), std::pair(true, false));
    EXPECT_EQ(bar.points[1]->targetPrice->GetText(), "25 €");
    EXPECT_TRUE(bar.infoPopup->ShowAble());
    EXPECT_EQ(TextOf(bar.infoPopupLabel), "5.01 € to go");
    // The bubble has to stand at the filler's x, so the two are compared with each other rather
    // than with a fixed number.
    EXPECT_DOUBLE_EQ(EnsureRect(bar.infoPopup->GetObject()).AnchoredPosition().x,
                     EnsureRect(*bar.fillerCurrent).AnchoredPosition().x);
    EXPECT_EQ(TextOf(bar.timeLabel).rfind("Still ", 0), 0u);
    EXPECT_TRUE(foundation::ExtensionMethods::HasDelayedActionWithId(bar, ShopV2::Bar::TimerId));
}

// Completion is visible in three places: the bubble may no longer be shown, the label switches to
// the completed text and no countdown action remains registered on the bar.
TEST_F(ResultBarTest, EveryThresholdReachedHidesTheBubbleAndStopsTheCountdown) {
    auto& bar = MakeBar();
    bar.Set(Status({100, 100, 100}));
    EXPECT_FALSE(bar.infoPopup->ShowAble());
    EXPECT_EQ(TextOf(bar.timeLabel), "All done");
    EXPECT_FALSE(foundation::ExtensionMethods::HasDelayedActionWithId(bar, ShopV2::Bar::TimerId));
}

// The popup with Initialize reachable.
class TestPurchasedScene : public ShopV2::PurchasedScene {
public:
    using PurchasedScene::Initialize;
};

class PurchasedSceneTest : public ResultBarTest {
protected:
    // Wires up a complete popup without initializing it. The background starts at x = 25 and 770
    // wide, which is exactly seven items of 110, so any widening or shift can be told from the
    // starting values.
    TestPurchasedScene& MakePopup() {
        auto& root = app.scene->CreateObject("Purchased");
        auto& popup = root.AddComponent<TestPurchasedScene>();
        popup.rewards = &Object::Create("Rewards", &root);
        // Gives each created item a known width, because the popup's widening is measured in item
        // widths.
        popup.rewardItemPrefab = [](Object& item) {
            EnsureRect(item).SetSizeDelta({ItemWidth, 100});
            item.AddComponent<ui::RewardItem>();
        };
        auto& background = Object::Create("Background", &root);
        EnsureRect(background).SetSizeDelta({BackgroundWidth, 140});
        EnsureRect(background).SetAnchoredPosition({25, 160});
        popup.contentBackground = &background;
        popup.paymentBarContent = &Object::Create("PaymentBarContent", &root);
        popup.paymentBarContainer = &Object::Create("Container", popup.paymentBarContent.Get());
        popup.nextContainer = &Object::Create("Next", popup.paymentBarContent.Get());
        popup.nextRewardText =
            &AddLocalized(*popup.nextContainer, "NextText", "paymentbar.next_reward_purchased");
        popup.nextRewardItemName = &Object::Create("Name", popup.nextContainer.Get())
                                        .AddComponent<foundation::SkinableText>();
        popup.nextRewardItem =
            &Object::Create("Item", popup.nextContainer.Get()).AddComponent<ui::RewardItem>();
        // The bar is a separate root in the scene, not a child of the payment bar content, so
        // hiding that content does not switch the bar's own object off.
        popup.paymentBar = &MakeBar();
        loop.RunFrame();
        return popup;
    }
    // Builds a purchase answer with the given number of chips rewards, worth 1000, 2000 and so on.
    // An empty optional stands for an answer that has no payment bar.
    static ClosePurchaseResponse Answer(int goods, std::optional<PaymentBarStatus> bar) {
        ClosePurchaseResponse answer;
        for (int i = 0; i < goods; ++i) {
            core::data::SerializedReward reward;
            reward.Type = "chips";
            reward.Amount = std::to_string(1000 * (i + 1));
            answer.Goods.push_back(reward);
        }
        answer.PaymentBar = std::move(bar);
        return answer;
    }
    static constexpr double ItemWidth = 110;
    static constexpr double BackgroundWidth = 770;
};

// Ten goods are three above the limit: 770 + 3 * 110 = 1100, and the background moves from x = 25
// to 0. Seven goods, the last count that fits, and none at all leave both width and position
// alone.
TEST_F(PurchasedSceneTest, MoreThanSevenGoodsWidenTheBackgroundByOneItemEach) {
    struct Case {
        int goods;
        double width;
        double x;
    };
    for (const auto& c : {Case{10, BackgroundWidth + 3 * ItemWidth, 0},
                          Case{7, BackgroundWidth, 25}, Case{0, BackgroundWidth, 25}}) {
        // A new popup for each case, because widening changes the background and would carry over
        // into the next one.
        auto& popup = MakePopup();
        popup.Initialize(core::scenes::SceneParameter(
            std::string(core::scenes::SceneHelper::PurchaseResponseKey), Answer(c.goods, {})));
        EXPECT_EQ(popup.rewards->Children().size(), static_cast<std::size_t>(c.goods));
        const auto& rect = EnsureRect(*popup.contentBackground);
        EXPECT_EQ(rect.SizeDelta().x, c.width) << c.goods;
        EXPECT_EQ(rect.AnchoredPosition().x, c.x) << c.goods;
    }
}

TEST_F(PurchasedSceneTest, TheNextLineFillsTheBarsPriceFormatWithTheNextDifference) {
    auto& popup = MakePopup();
    auto status = Status({100, 40, 0});
    // Makes the next threshold's difference unlike the 5.01 of the others, so the text proves
    // which threshold it was taken from.
    status.Thresholds[1].Difference = "12.50";
    popup.Initialize(core::scenes::SceneParameter(
        std::string(core::scenes::SceneHelper::PurchaseResponseKey), Answer(1, status)));
    EXPECT_TRUE(popup.paymentBarContent->ActiveSelf());
    EXPECT_TRUE(popup.nextContainer->ActiveSelf());
    EXPECT_EQ(TextOf(popup.nextRewardText), "Only 12.50 € to go");
    // A fatal check, since the reward is dereferenced on the next line.
    ASSERT_NE(popup.nextRewardItem->Reward(), nullptr);
    // Compared as text because the threshold stores its amount as a string, here "1250000".
    EXPECT_EQ(std::to_string(popup.nextRewardItem->Reward()->Amount()),
              status.Thresholds[1].Reward.Amount);
    EXPECT_TRUE(popup.paymentBar->Status().has_value());
}

// The bar itself stays visible when all is reached. What goes is the next line: its container and
// reward item are switched off, the name falls back to "-", and the bar's container moves to the
// height reserved for the completed state.
TEST_F(PurchasedSceneTest, EveryThresholdReachedShowsTheCompleteBarWithoutANextLine) {
    auto& popup = MakePopup();
    popup.Initialize(
        core::scenes::SceneParameter(std::string(core::scenes::SceneHelper::PurchaseResponseKey),
                                     Answer(1, Status({100, 100, 100}))));
    EXPECT_TRUE(popup.paymentBarContent->ActiveSelf());
    EXPECT_FALSE(popup.nextContainer->ActiveSelf());
    EXPECT_EQ(popup.nextRewardItemName->GetText(), "-");
    EXPECT_FALSE(popup.nextRewardItem->GetObject().ActiveSelf());
    EXPECT_EQ(EnsureRect(*popup.paymentBarContainer).AnchoredPosition().y,
              ShopV2::PurchasedScene::CompletedBarY);
}

// A missing bar and one with Enabled set to false must look the same. The disabled one keeps
// progress that would otherwise show a next line, so the flag alone decides.
TEST_F(PurchasedSceneTest, WithoutAnEnabledBarOnlyTheGoodsShow) {
    auto disabled = Status({100, 40, 0});
    disabled.Enabled = false;
    for (const auto& bar : {std::optional<PaymentBarStatus>{}, std::optional(disabled)}) {
        auto& popup = MakePopup();
        popup.Initialize(core::scenes::SceneParameter(
            std::string(core::scenes::SceneHelper::PurchaseResponseKey), Answer(2, bar)));
        EXPECT_EQ(popup.rewards->Children().size(), 2u);
        EXPECT_FALSE(popup.paymentBarContent->ActiveSelf());
        EXPECT_FALSE(popup.nextContainer->ActiveSelf());
        // The bar must not have received a status at all; hiding its content while still passing
        // the status on would fail here.
        EXPECT_FALSE(popup.paymentBar->Status().has_value());
    }
}

}  // namespace
}  // namespace paymentbartest
