/*
 * Opens the wheel's two prize popups, the list of possible prizes and the won prize, and compares
 * what they show with the status data they were given. A test feeds the feature, asks it to open a
 * popup, waits until one of the wanted type appears, and reads the spawned reward objects back.
 * Each test runs several cases on one feature, so popups are closed and a few frames run before
 * the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/vovedarowheel/PrizePoolScene.h"
#include "features/collection/vovedarowheel/RewardItem.h"
#include "features/collection/vovedarowheel/RewardScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Screen.h"
#include "ui/Jukebox.h"
#include "ui/RewardSpawner.h"

namespace wheeltest {
namespace {

using VovedaroWheel::PrizePoolScene;
using VovedaroWheel::RewardItem;
using VovedaroWheel::RewardScene;

// The three amounts fall into three different chip pictures, so a prize shown in the wrong place
// fails on both text and icon.
const std::string PrizeScenesTestPools =
    R"({"rewardGroups":[)" +
    Group("ticket", "r1", Chips(20000000) + "," + Chips(5000000) + "," + Chips(1000000)) + "]}";

class PrizeScenesTest : public WheelTest {
protected:
    // Picks by type among the open popups and takes the first match; null means none is open yet.
    template <class T>
    T* Popup() const {
        for (auto* controller : scenes->CurrentPopupScenes()) {
            if (auto* found = dynamic_cast<T*>(controller)) {
                return found;
            }
        }
        return nullptr;
    }
    // The two extra frames matter: the prize pool switches on its centred row one frame after
    // opening, so a check made at once would come too early.
    template <class T>
    T& WaitForPopup() {
        EXPECT_TRUE(loop.RunUntil([&] { return Popup<T>() != nullptr; }, 10));
        loop.RunFrames(2);
        return *Popup<T>();
    }
    // A spawned object of another type becomes a null entry and is not dropped, so sizes still
    // match and callers check for null before use.
    static std::vector<RewardItem*> Items(const ui::RewardSpawner& spawner) {
        std::vector<RewardItem*> items;
        for (const auto& spawned : spawner.SpawnedRewards()) {
            items.push_back(dynamic_cast<RewardItem*>(spawned.Get()));
        }
        return items;
    }
    static std::string ChipText(long long amount) {
        return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true, false);
    }
};

// Width over height decides the title's place: 2400 by 1080 (2.22) and 1800 by 1000 (1.8) use the
// corner, 1600 by 1200 (1.33) the centre.
TEST_F(PrizeScenesTest, ThePrizePoolListsEveryPrizeInOrderWithItsTitlePlacedByTheScreen) {
    struct Case {
        int width;
        int height;
        bool corner;
    };
    const std::vector<Case> cases = {{2400, 1080, true}, {1800, 1000, true}, {1600, 1200, false}};
    StartFeature(Status(Item("ticket", "r1", 1, 0), PrizeScenesTestPools));
    // The resolution is global state, so the old size is kept here and put back at the end; later
    // tests would otherwise run on the last case's screen.
    const int width = platform::ui::Screen::Width();
    const int height = platform::ui::Screen::Height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The size is set before the popup opens, so that it is placed for this screen from the
        // start.
        platform::ui::Screen::SetResolution(c.width, c.height);
        feature->OpenPrizePoolScene(CreditType::Ticket, Rarity::R1);
        auto& scene = WaitForPopup<PrizePoolScene>();
        EXPECT_EQ(scene.nameBlockCorner->ActiveSelf(), c.corner);
        EXPECT_EQ(scene.nameBlockCenter->ActiveSelf(), !c.corner);
        EXPECT_TRUE(
            scene.nameBlockCenter->GetComponent<platform::ui::HorizontalLayoutGroup>()->Enabled())
            << "the centre's row is switched on a frame after opening";
        EXPECT_EQ(scene.iconAnim1->Address(),
                  "vovedarowheel/graphics/inventory/animated/Ticket/R1");
        EXPECT_EQ(scene.iconAnim2->Address(), scene.iconAnim1->Address());
        const auto items = Items(*scene.spawner);
        ASSERT_EQ(items.size(), 3u);
        const std::vector<std::pair<long long, const char*>> shown = {
            {20000000, "chips-3"}, {5000000, "chips-2"}, {1000000, "chips-1"}};
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_NE(items[i], nullptr);
            EXPECT_EQ(items[i]->amount->GetText(), ChipText(shown[i].first));
            EXPECT_EQ(items[i]->Icon()->Address(),
                      std::string("vovedarowheel/graphics/rewards/") + shown[i].second);
        }
        // Without this the next wait could be met at once by the old popup, which was laid out for
        // the previous screen.
        scenes->CloseAllPopupScenes();
        loop.RunFrames(3);
    }
    platform::ui::Screen::SetResolution(width, height);
}

// The third case has no open prize: one reward object is still spawned, with a null reward, and
// both sounds still play. The sound switch alone decides whether they are heard.
TEST_F(PrizeScenesTest, TheRewardPopupShowsTheOpenPrizeAndSoundsOnlyWithTheSoundOn) {
    struct Case {
        bool sound;
        std::string reward;
    };
    const std::vector<Case> cases = {
        {true, Chips(20000000)}, {false, Chips(20000000)}, {true, "null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + " " + c.reward);
        // The switch is static and outlives a case, so each pass sets it before its popup opens.
        Feature::SetSoundEnabled(c.sound);
        if (!feature) {
            StartFeature(Status(Item("ticket", "r1", 1, 0), PrizeScenesTestPools, c.reward));
        } else {
            // Only the first pass starts the feature. Later ones hand it new data directly, taking
            // the inner "data" part because the status text is a whole server answer.
            feature->SetData(foundation::json::Read<VovedaroWheel::BaseStatusResponse::Root>(
                foundation::json::Value::Parse(
                    Status(Item("ticket", "r1", 1, 0), "", c.reward))["data"]));
        }
        feature->OpenRewardScene();
        auto& scene = WaitForPopup<RewardScene>();
        const auto items = Items(*scene.rewardSpawner);
        ASSERT_EQ(items.size(), 1u) << "one reward object, empty without a prize";
        ASSERT_NE(items[0], nullptr);
        if (c.reward == "null") {
            EXPECT_EQ(items[0]->Reward(), nullptr);
        } else {
            EXPECT_EQ(items[0]->amount->GetText(), ChipText(20000000));
            EXPECT_EQ(items[0]->Icon()->Address(), "vovedarowheel/graphics/rewards/chips-3");
        }
        EXPECT_EQ(scene.jukebox->GetTrack("Win")->IsPlaying(), c.sound);
        EXPECT_EQ(scene.jukebox->GetTrack("CoinsRain")->IsPlaying(), c.sound);
        scenes->CloseAllPopupScenes();
        loop.RunFrames(3);
    }
}

}  // namespace
}  // namespace wheeltest
