// Level-ups and the level roadmap against the backend emulator: a pushed level-up onto a
// milestone opens the level-up popup, which closes by itself and opens the roadmap, whose token
// hops from the level shown last; a milestone's reward is collected; with "roadmap-fails" there
// is no teaser and no roadmap, and the popup still closes.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapScene.h"
#include "features/progression/levelroadmap/MilestoneItem.h"
#include "features/progression/levelroadmap/RoadmapList.h"

namespace levelroadmapintegration {
namespace {

namespace LevelRoadmap = features::progression::LevelRoadmap;

class LevelRoadmapIntegrationTest : public apptest::StartUpTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it; the printed player
    // lines show how far the start came.
    void StartInLobby() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    }
    // Looks for a part of any line shown since the start. A line once seen stays seen, so each
    // wait needs a text that no earlier step has produced.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Null when no scene manager is running, when there is no overlay, or when the overlay is some
    // other scene.
    static LevelRoadmap::LevelRoadmapScene* Roadmap() {
        auto* scenes = core::scenes::ScenesManager::Running();
        return scenes
                   ? dynamic_cast<LevelRoadmap::LevelRoadmapScene*>(scenes->CurrentOverlayScene())
                   : nullptr;
    }
    // Only the emulator's reply is checked here. The app learns of the new level by a push, so the
    // caller has to wait for its effect.
    void LevelUpTo(int level) {
        ASSERT_EQ(sim.Post("/__sim/level-up", "{\"level\": " + std::to_string(level) + "}").status,
                  200);
    }
};

TEST_F(LevelRoadmapIntegrationTest, ALevelUpOntoAMilestoneHopsTheTokenAndTheRewardIsCollected) {
    StartInLobby();
    auto* feature = LevelRoadmap::Feature::Instance();
    ASSERT_NE(feature, nullptr);
    ASSERT_TRUE(RunUntil([&] { return feature->GetFeatureTeaser().has_value(); }));
    // A first look at level 12 remembers it.
    feature->OpenRoadmap();
    ASSERT_TRUE(RunUntil([this] {
        return Saw("Roadmap: 12 \u2192 12 | milestones 5 collected, 15, 20, 30");
    })) << ::testing::PrintToString(player);
    // Closes the first look, so that the roadmap found later is the one opened by the level-up.
    Roadmap()->OnTapClose();
    ASSERT_TRUE(RunUntil([this] { return Saw("Closed levelroadmap/scenes/LevelRoadMap"); }));

    LevelUpTo(15);
    ASSERT_TRUE(RunUntil([this] {
        return Saw("Level up: 15 | cards: chips 250 000, clubs | loyalty +5%");
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("Opened popup levelup/scenes/LevelUp"));
    // No tap is sent to the popup: the clock jump alone makes it close and lets the roadmap
    // follow.
    clock.Jump(10);
    // The left number is the level remembered from the first look, the right one the new level.
    // Had 12 not been remembered, the token would have no such way to go.
    ASSERT_TRUE(RunUntil([this] {
        return Saw("Roadmap: 12 \u2192 15 | milestones 5 collected, 15, 20, 30");
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("Closed levelup/scenes/LevelUp"));
    auto* list = Roadmap()->list;
    // The hop takes time, so the test waits for the last level. Level 13 lies on the way from 12
    // to 15 and has to be lit by then.
    ASSERT_TRUE(RunUntil([&] { return list->IsLit(15); }));
    EXPECT_TRUE(list->IsLit(13));

    auto* card = list->Milestone(15);
    ASSERT_NE(card, nullptr);
    card->OnCollectClick();
    auto* controller = feature->DataController();
    // The collect answer arrives some frames after the click. It holds just the collected
    // milestone, with its item marked as collected.
    ASSERT_TRUE(RunUntil([&] { return controller->LastCollect().has_value(); }));
    ASSERT_EQ(controller->LastCollect()->Milestones.size(), 1U);
    EXPECT_EQ(controller->LastCollect()->Milestones[0].Level, 15);
    EXPECT_TRUE(controller->LastCollect()->Milestones[0].Items[0].Collected);
}

TEST_F(LevelRoadmapIntegrationTest, AFailingRoadLeavesNoTeaserAndNoRoadmapAfterALevelUp) {
    // Set before the app boots, so that even the first request for the road fails.
    sim.Scenario("roadmap-fails");
    StartInLobby();
    auto* feature = LevelRoadmap::Feature::Instance();
    ASSERT_NE(feature, nullptr);
    LevelUpTo(15);
    ASSERT_TRUE(RunUntil([this] { return Saw("Opened popup levelup/scenes/LevelUp"); }))
        << ::testing::PrintToString(player);
    clock.Jump(10);
    ASSERT_TRUE(RunUntil([this] { return Saw("Closed levelup/scenes/LevelUp"); }));
    // The level-up still asks whether 15 is a milestone. With no milestones loaded this is logged
    // once, and no roadmap opens.
    EXPECT_EQ(CountLogs("IsMilestoneLevel - Milestones is null!"), 1U);
    EXPECT_FALSE(feature->GetFeatureTeaser().has_value());
    EXPECT_FALSE(Saw("levelroadmap/scenes/LevelRoadMap"));
    // Proves that the road was asked for, so the missing teaser comes from the failed answer and
    // not from a request never made.
    EXPECT_GE(CountRequests("/road-to-vegas/get"), 1U);
}

}  // namespace
}  // namespace levelroadmapintegration
