// The treasure and help popups, the compiled-in scenes opened by a real scene manager on a
// manual clock: the treasure's opening sequence with and without stars, taps before its end,
// the collection of the final node; the help headline by scroll position.

#include "features/leagues/rudevavjourney/HelpScene.h"
#include "features/leagues/rudevavjourney/TreasureScene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/scenes/ScenesFixture.h"
#include "features/leagues/rudevavjourney/JourneyFixture.h"
#include "features/leagues/rudevavjourney/MapBundle.h"
#include "features/leagues/rudevavjourney/RudevavJourneyContent.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace journeytest {
namespace {

using RudevavJourney::HelpScene;
using RudevavJourney::MapBundle;
using RudevavJourney::TreasureScene;
// One day after Epoch, given to the journey in SetStars.
constexpr std::int64_t TreasureAndHelpTestFuture = Epoch + 86400;
const std::string Treasure(Feature::TreasureAddress);
const std::string Help(Feature::HelpAddress);

// Serves two independent popups from one fixture, each registered under its own test key. The
// treasure test feeds the feature a status through SetStars and moves the clock by hand, while the
// help test needs only the open scene and its scroll view.
class TreasureAndHelpTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        platform::engine::SceneRegistry::Register("tests/journey/treasure",
                                                  &RudevavJourney::BuildTreasure);
        platform::engine::SceneRegistry::Register("tests/journey/help", &RudevavJourney::BuildHelp);
        UseContent({{Treasure, "Scene", "tests/journey/treasure", {"skin"}},
                    {Help, "Scene", "tests/journey/help", {"skin"}}});
        Start();
        MapBundle::Services packs;
        // Every load gives an empty pack reference, as the tests check the sequence and the texts
        // and need no map artwork.
        packs.loadBundle = [](std::string) -> platform::engine::Task<MapBundle::PackRef> {
            co_return MapBundle::PackRef();
        };
        MapBundle::SetServices(std::move(packs));
        feature =
            &loop.Scenes().ActiveScene().CreateObject("RudevavJourney").AddComponent<Feature>();
        loop.RunFrame();
    }
    void TearDown() override {
        // The hooks are static, so they are reset here to keep them from reaching the next test.
        MapBundle::SetServices({});
        platform::engine::SceneRegistry::Unregister("tests/journey/treasure");
        platform::engine::SceneRegistry::Unregister("tests/journey/help");
        ScenesTest::TearDown();
    }

    // Waits for activation and not just for the handle, so the scene is on show when a test starts
    // to press things. A controller of another type gives null.
    template <class Controller>
    Controller* Open(const std::string& address) {
        manager->ShowPopupScene(address);
        Controller* scene = nullptr;
        Until([&] {
            auto* handle = manager->FindSceneHandle(address);
            scene = handle && handle->IsActivated()
                        ? dynamic_cast<Controller*>(handle->Controller())
                        : nullptr;
            return scene != nullptr;
        });
        return scene;
    }
    // Writes the same number of collected stars into the journey's total and into its game node,
    // so the two agree. The second node is the final reward that the treasure pays out; the total
    // of 3 stars is what the label shows behind the slash.
    void SetStars(int collected) {
        feature->SetStatusData(json::Read<StatusResponse>(json::Value::Parse(
            R"({"Data": )" +
            StatusData(2, "m", 3, collected, 0, TreasureAndHelpTestFuture,
                       {Node(1, 3, "task-game", 3, 0, collected), Node(2, 2, "reward-final", 0)}) +
            "}")));
    }

    // Optional so that a test can replace it and start again with no recorded requests.
    std::optional<testsupport::HeldExchanges> backend{std::in_place, loop, ApiUrl};
    Feature* feature = nullptr;
};

TEST_F(TreasureAndHelpTest, TheSequenceSpawnsEachCollectedStarThenTheRewardsAndOnlyThenCollects) {
    struct Case {
        int stars;
        const char* complete;
    };
    // No stars and all stars are the two ends of the sequence: the first has no star to spawn, the
    // second spawns three and also shows the journey as complete.
    for (const auto& c : {Case{0, "missing"}, Case{3, "complete"}}) {
        SetStars(c.stars);
        auto* scene = Open<TreasureScene>(Treasure);
        ASSERT_NE(scene, nullptr) << c.stars;
        EXPECT_EQ(scene->journeyComplete->ActiveSelf(), c.stars == 3) << c.complete;
        EXPECT_EQ(scene->starsGathered->GetText(), std::to_string(c.stars) + "/3");
        // A tap before the treasure is opened must not collect either; the zero count checked
        // further down covers this tap and the one during the sequence.
        scene->ScreenClicked();
        scene->OpenTreasure();
        // Three seconds in, the sequence is still running; the five seconds added below bring it
        // to eight, by which time it has ended for both cases.
        loop.RunFor(3);
        EXPECT_FALSE(scene->ReadyToCollect());
        scene->ScreenClicked();
        EXPECT_EQ(backend->Sent("journey3/node/reward/collect"), 0u) << "a tap before the end";
        loop.RunFor(5);
        ASSERT_TRUE(scene->ReadyToCollect()) << c.stars;
        // With 3 stars, three are spawned while the counter falls from 3 to 0; with none, both
        // numbers are 0 from the start.
        EXPECT_EQ(scene->StarsSpawned(), c.stars);
        EXPECT_EQ(scene->TmpCollected(), 0) << "the counter ran down with the stars";
        EXPECT_EQ(scene->rewardSpawner->SpawnedRewards().size(), 1u) << "the final node's reward";
        EXPECT_TRUE(scene->tapToCollect->ActiveSelf());
        scene->ScreenClicked();
        EXPECT_EQ(backend->Sent("journey3/node/reward/collect"), 1u);
        // The scene closes while the request is still unanswered, so collecting does not wait for
        // the backend. The failure answered afterwards arrives with the popup already gone.
        ASSERT_TRUE(Until([&] { return !manager->IsSceneOpen(Treasure); }));
        backend->Answer("journey3/node/reward/collect", R"({"status": 500})", 500);
        // A new recorder starts counting at zero. Without it the second case would find the first
        // case's collect request and fail its check for 0.
        backend.emplace(loop, ApiUrl);
    }
}

TEST_F(TreasureAndHelpTest, TheHelpHeadlineChangesOnlyWhenTheScrollCrossesTheMiddle) {
    auto* scene = Open<HelpScene>(Help);
    ASSERT_NE(scene, nullptr);
    auto& scroll = *scene->scrollView;
    // The positions run up and back down: 0.4 keeps page 1, 0.6 turns to page 2, 1.0 keeps it, and
    // 0.49 returns to page 1. Both directions of the change are covered.
    const std::pair<double, int> steps[] = {{0.0, 1}, {0.4, 1}, {0.6, 2}, {1.0, 2}, {0.49, 1}};
    for (const auto& [position, page] : steps) {
        scroll.SetHorizontalNormalizedPosition(position);
        // The scene follows the scroll position as frames run, so the title is read only after two
        // of them.
        loop.RunFrames(2);
        EXPECT_EQ(scene->CurrentTitle(), page) << position;
        EXPECT_EQ(scene->headline->TranslationSlug(),
                  "rudevavjourney.help_title" + std::to_string(page));
    }
    // The velocity is zeroed before each nudge and read back with no frame between, so the value
    // is the nudge alone, without leftover speed or slowing down. Nudging left gives a positive x,
    // nudging right the same force with a minus sign.
    scroll.SetVelocity({0, 0});
    scene->NudgeLeft();
    EXPECT_EQ(scroll.Velocity().x, HelpScene::NudgeForce);
    scroll.SetVelocity({0, 0});
    scene->NudgeRight();
    EXPECT_EQ(scroll.Velocity().x, -HelpScene::NudgeForce);
}

}  // namespace
}  // namespace journeytest
