/*
 * Drives the wheel's inventory scene and its ten-step progress bar as a player would: a status
 * answer fills the inventory, a tile is clicked, frames are run by hand, and the buttons,
 * pictures, sound and sent requests are read back. The scene tests share one path, in which the
 * feature starts with given items and fixed prize pools and the main scene is then opened. Tiles
 * stand in the order of the status items, so tests address them by index. A check placed straight
 * after a click sees the state before any delay or animation has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelFixture.h"
#include "features/collection/vovedarowheel/BarItem.h"
#include "features/collection/vovedarowheel/InventoryItem.h"
#include "features/collection/vovedarowheel/MainScene.h"
#include "features/collection/vovedarowheel/ProgressBar.h"
#include "features/collection/vovedarowheel/SoundButton.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/json/JsonMapping.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/PointerEventData.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"

namespace wheeltest {
namespace {

namespace json = foundation::json;

using VovedaroWheel::MainScene;
using States = MainScene::OpenButtonStates;

// The last argument of a token group is the offer slug that the buy button must send; the two
// slugs differ, so a request shows which tile it came from. The ticket group has none.
const std::string Pools =
    R"({"rewardGroups":[)" + Group("token", "r1", Chips(5), "event-booster-2") + "," +
    Group("token", "r2", Chips(5), "double-booster") + "," + Group("ticket", "r1", Chips(5)) + "]}";

class InventorySceneTest : public WheelTest {
protected:
    // The first-start flag is cleared before the feature starts. The wait ends as soon as a main
    // scene is the current overlay, and two more frames let it settle before its tiles are read.
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    MainScene& Open(const std::string& items) {
        VovedaroWheel::Feature::SetFirstFeatureStart(false);
        StartFeature(Status(items, Pools));
        feature->OpenMainScene("");
        EXPECT_TRUE(loop.RunUntil([&] { return Scene() != nullptr; }, 10));
        loop.RunFrames(2);
        return *Scene();
    }
    // Null both when no overlay is open and when the open one is of another type, which lets it
    // serve as the condition of a wait.
    MainScene* Scene() const { return dynamic_cast<MainScene*>(scenes->CurrentOverlayScene()); }
};

// The first tile has amount 0 and the second has 3, so the selection must skip index 0 and land on
// index 1. The feature's remembered item has to follow this automatic choice too, not just clicks.
TEST_F(InventorySceneTest, TheDefaultSelectionIsTheFirstItemOwned) {
    auto& scene = Open(Item("token", "r1", 0, 0) + "," + Item("token", "r2", 3, 0));
    ASSERT_NE(scene.SelectedItem(), nullptr);
    EXPECT_EQ(scene.SelectedItem(), scene.InventoryItems()[1]);
    EXPECT_TRUE(scene.InventoryItems()[1]->Selected());
    EXPECT_FALSE(scene.InventoryItems()[0]->Selected());
    EXPECT_EQ(feature->LastSelectedItem(), scene.SelectedItem()->Data());
}

// With no amount above zero the choice falls back to index 0. After a click on index 1 and a
// reopening, index 1 comes back, so the remembered tile outranks the fallback.
TEST_F(InventorySceneTest, WithNothingOwnedTheFirstTileIsSelectedAndTheLastSelectionIsKept) {
    auto& scene = Open(Item("token", "r1", 0, 0) + "," + Item("token", "r2", 0, 0));
    EXPECT_EQ(scene.SelectedItem(), scene.InventoryItems()[0]);
    scene.OnItemClicked(*scene.InventoryItems()[1]);
    scenes->CloseCurrentOverlayScene(false);
    loop.RunFrames(3);
    feature->OpenInventoryScene();
    // The earlier reference belongs to the closed scene, so from here on the current one is looked
    // up again.
    ASSERT_TRUE(loop.RunUntil([&] { return Scene() != nullptr; }, 10));
    loop.RunFrames(2);
    EXPECT_EQ(Scene()->SelectedItem(), Scene()->InventoryItems()[1]);
}

// Ten uses outrank ownership: the row with amount 1 and 12 uses claims and does not spin. Below
// ten uses, an owned item spins and an unowned one leaves the button disabled in the shop state.
// The buy button shines in just the two rows whose amount is 0.
TEST_F(InventorySceneTest, TheMainButtonFollowsAmountAndUses) {
    struct Case {
        int amount;
        int uses;
        States state;
        bool interactable;
        const char* slug;
        bool shine;
    };
    const std::vector<Case> cases = {
        {2, 3, States::SpinWheel, true, MainScene::SpinNowSlug, false},
        {0, 10, States::ClaimFreeToken, true, MainScene::BonusInfoSlug, true},
        {1, 12, States::ClaimFreeToken, true, MainScene::BonusInfoSlug, false},
        {0, 4, States::OpenTokenShop, false, MainScene::SpinNowSlug, true},
    };
    // The animated pictures of the items and of their next rarities, so the sheets can play.
    std::vector<assettest::Entry> pictures;
    for (const std::string kind : {"token", "ticket"}) {
        for (const std::string rarity : {"r1", "r2", "r3"}) {
            pictures.push_back({"vovedarowheel/graphics/inventory/animated/" + kind + "/" + rarity,
                                "Sprite",
                                kind + "-" + rarity + ".png",
                                {"default"}});
        }
    }
    // The pictures are put in place before the start, and the start comes before the scene is
    // opened, since the checks below need sheets that really play.
    UseContent(pictures);
    Start();
    auto& scene = Open(Item("token", "r1", 2, 3) + "," + Item("token", "r2", 0, 10) + "," +
                       Item("ticket", "r1", 1, 12) + "," + Item("ticket", "r2", 0, 4));
    ASSERT_EQ(scene.InventoryItems().size(), 4u);
    // Row i describes tile i, so the table and the status items must keep the same order.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        scene.OnItemClicked(*scene.InventoryItems()[i]);
        EXPECT_EQ(scene.OpenBtnState(), c.state);
        EXPECT_EQ(scene.openButton->Interactable(), c.interactable);
        EXPECT_EQ(scene.openButtonTxt->TranslationSlug(), c.slug);
        const auto& item = scene.InventoryItems()[i]->Data();
        EXPECT_EQ(scene.itemPreviewImg->Address(),
                  VovedaroWheel::AnimatedPictureAddress(item.Type, item.Rarity));
        EXPECT_TRUE(scene.itemPreviewImg->IsPlaying());
        EXPECT_EQ(scene.nextItemFlyerImg->Address(),
                  VovedaroWheel::AnimatedPictureAddress(
                      item.Type, VovedaroWheel::Feature::FindNextRarity(item.Type, item.Rarity)));
        EXPECT_EQ(scene.nextItemFlyerImg->IsPlaying(), c.state == States::ClaimFreeToken)
            << "the flyer moves only once ten uses are reached";
        // No shine may be reported right after a click, even when the tile before it had one
        // running. It starts only after a delay that ends within the 0.6 seconds run next.
        EXPECT_FALSE(scene.BuyButtonShining());
        loop.RunFor(0.6);
        EXPECT_EQ(scene.BuyButtonShining(), c.shine);
        if (c.shine) {
            const auto& shine =
                *scene.buyButton->GetObject().GetComponent<platform::ui::Image>()->GetMaterial();
            // A value between 0 and 0.2 proves that the shine began shortly before this moment and
            // not at the click. One more full shine length must then carry it to its end, where it
            // stays at exactly 1.
            EXPECT_GT(shine.GetFloat(MainScene::ShineProperty), 0) << "the shine has begun";
            EXPECT_LT(shine.GetFloat(MainScene::ShineProperty), 0.2);
            loop.RunFor(MainScene::ShineSeconds);
            EXPECT_DOUBLE_EQ(shine.GetFloat(MainScene::ShineProperty), 1);
        }
    }
}

// The new inventory holds a single item, so the clicked index 1 no longer exists in it. Buying
// must therefore go by the selected tile's own kind and rarity, which lead to the r2 slug.
TEST_F(InventorySceneTest, TheBuyButtonRoutesTheSelectedTileEvenAfterTheInventoryChanged) {
    auto& scene = Open(Item("token", "r1", 0, 0) + "," + Item("token", "r2", 0, 0));
    scene.OnItemClicked(*scene.InventoryItems()[1]);
    feature->SetData(json::Read<VovedaroWheel::BaseStatusResponse::Root>(
        json::Value::Parse("{\"items\":[" + Item("token", "r2", 0, 1) + "]}")));
    loop.RunFrames(2);
    scene.OnBuyButtonClicked();
    loop.RunFrames(2);
    ASSERT_EQ(Sent("offers/trigger"), 1u);
    EXPECT_EQ(Body("offers/trigger")["slug"].AsString(), "double-booster");
}

// The claim waits for the flyer: nothing is sent after half a second, and exactly one request is
// out after a full one. It names r2, the rarity whose uses are spent, and not r3, the one flying
// in.
TEST_F(InventorySceneTest, TenUsesFlyTheNextRarityInAndThenClaim) {
    auto& scene = Open(Item("token", "r2", 0, 10) + "," + Item("token", "r3", 1, 0));
    scene.OnItemClicked(*scene.InventoryItems()[0]);
    scene.OnOpenButtonClicked();
    EXPECT_TRUE(scene.FlyerAnimating());
    loop.RunFor(0.5);
    EXPECT_EQ(Sent("vovedaro-wheel/claim-free-item"), 0u);
    loop.RunFor(0.5);
    ASSERT_EQ(Sent("vovedaro-wheel/claim-free-item"), 1u);
    EXPECT_EQ(Body("vovedaro-wheel/claim-free-item")["rarity"].AsString(), "r2");
}

// Sound off means muted, not stopped: the loop track plays on silently, so switching the sound on
// needs no restart.
TEST_F(InventorySceneTest, TheSoundButtonShowsTheStoredSwitchAndMutesTheMusicAtOnce) {
    VovedaroWheel::Feature::SetSoundEnabled(false);
    auto& scene = Open(Item("token", "r1", 1, 0));
    auto* button = scene.GetObject().GetComponentInChildren<VovedaroWheel::SoundButton>();
    ASSERT_NE(button, nullptr);
    auto* music = scene.jukebox->GetTrack("Loop");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(button->Active());
    EXPECT_TRUE(music->Mute());
    // Each click flips the switch. Since it starts off, the expected values must alternate
    // beginning with true.
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        loop.RunFor(1);
        platform::ui::PointerEventData click;
        button->OnPointerClick(click);
        EXPECT_EQ(button->Active(), on);
        EXPECT_EQ(VovedaroWheel::Feature::SoundEnabled(), on) << "stored for the next launch";
        EXPECT_EQ(music->Mute(), !on);
    }
}

class ProgressBarTest : public WheelTest {
protected:
    // Each call builds a separate bar with ten new steps, so no table row inherits state from the
    // one before.
    VovedaroWheel::ProgressBar& MakeBar() {
        Object& host = Object::Create("Bar", root);
        auto& made = host.AddComponent<VovedaroWheel::ProgressBar>();
        for (int i = 0; i < 10; ++i) {
            made.barElements.emplace_back(
                Object::Create("Step", &host).AddComponent<VovedaroWheel::BarItem>());
        }
        return made;
    }
    static VovedaroWheel::Item Uses(int count) { return {CreditType::Token, Rarity::R1, 1, count}; }
};

// Delays grow by 1/32 second a step. Filling counts from the bottom of the bar, so step 4 waits
// 4/32 = 0.125. Emptying counts from the highest lit step: from 7 to 3, step 6 goes at once and
// step 3 waits 3/32 = 0.09375. These fractions are exact in binary, so the lists can be compared
// with plain equality.
TEST_F(ProgressBarTest, FillsFromItsCountAndEmptiesFromTheTopWithStepDelays) {
    struct Case {
        int from;
        int to;
        std::vector<std::pair<int, double>> changed;  // step, delay
    };
    const std::vector<Case> cases = {
        {7, 3, {{3, 0.09375}, {4, 0.0625}, {5, 0.03125}, {6, 0}}},
        {2, 5, {{2, 0.0625}, {3, 0.09375}, {4, 0.125}}},
        {4, 4, {}},
        {8, 12, {{8, 0.25}, {9, 0.28125}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        auto& bar = MakeBar();
        bar.SetProgress(Uses(c.from));
        std::vector<double> before;
        for (auto& step : bar.barElements) {
            before.push_back(step->LastDelay());
        }
        bar.SetProgress(Uses(c.to));
        std::vector<std::pair<int, double>> changed;
        for (int i = 0; i < 10; ++i) {
            // Step i was lit before the change exactly when i was below the old count; a state
            // that differs from that marks a step that switched.
            if (bar.barElements[i]->State() != (i < c.from)) {
                changed.emplace_back(i, bar.barElements[i]->LastDelay());
            }
        }
        EXPECT_EQ(changed, c.changed);
        // The count is kept unclamped: going to 12 lights all ten steps, yet the bar still reports
        // 12.
        EXPECT_EQ(bar.CurrentProgress(), c.to);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(bar.barElements[i]->State(), i < std::min(c.to, 10)) << i;
        }
    }
}

}  // namespace
}  // namespace wheeltest
