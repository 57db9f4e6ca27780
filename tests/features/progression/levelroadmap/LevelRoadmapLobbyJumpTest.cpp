// The roadmap's jump to the lobby's joker-rudevav category: from the lobby the roadmap closes
// and the lobby scrolls at once; from the play scene the lobby comes back first and scrolls a
// second later.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/data/Game.h"
#include "core/scenes/BaseSceneController.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/IPlayScene.h"
#include "features/progression/levelroadmap/LevelsFixture.h"
#include "platform/content/BuiltInContent.h"

namespace levelroadmaplobbytest {
namespace {

using namespace levelstest;
using core::scenes::BaseSceneController;

// A transition without any visuals, so base scenes can change without assets or animation. Only
// Reset does something: it switches the view's object off.
class StillTransition : public platform::engine::Component,
                        public core::scenes::IBaseSceneTransition {
public:
    void LoadRemoteAssets(const std::string&) override {}
    void ShowBackground() override {}
    void HideBackground() override {}
    void ShowGameIcon() override {}
    void HideGameIcon() override {}
    void Reset() override { GetObject().SetActive(false); }
    Object& ViewObject() override { return GetObject(); }
};

// A lobby that records the categories it was scrolled to.
class ScrolledLobby : public BaseSceneController, public core::scenes::ILobbyScene {
public:
    ScrolledLobby() : BaseSceneController("Lobby") {}
    void RebuildGameList() override {}
    // Appends each call, repeats included, so the list's size tells whether the lobby was scrolled
    // twice.
    void ScrollToCategory(const std::string& category) override { scrolled.push_back(category); }
    std::vector<std::string> scrolled;
};

// A play scene without a game, which suits the null game that the test passes to GoToPlayScene.
class PlainPlay : public BaseSceneController, public core::scenes::IPlayScene {
public:
    PlainPlay() : BaseSceneController("Play") {}
    std::shared_ptr<core::data::Data::Game> Game() const override { return nullptr; }
    void ShowGameTeaser(core::feature::BaseTeaserable&) override {}
};

// Builds either base scene; only the controller type differs, so each instantiation can be
// registered as a scene builder. The controller gets its container and transition here, and the
// transition's view starts switched off.
template <class Controller>
void BuildBase(platform::engine::Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "Base");
    auto& controller = skeleton.root->AddComponent<Controller>();
    Object& container = Object::Create("TransitionContainer", skeleton.canvas);
    controller.transitionContainer = &container;
    Object& view = Object::Create("Transition", &container);
    controller.SetTransition(&view.AddComponent<StillTransition>());
    view.SetActive(false);
}

class LevelRoadmapLobbyJumpTest : public LevelsTest {
protected:
    // Registered under the scene manager's own addresses, so that LoadBaseScenes builds these
    // small scenes.
    void RegisterContent() override {
        using platform::content::BuiltInContent;
        BuiltInContent::RegisterScene(
            content::RegistryAddress(core::scenes::ScenesManager::LobbySceneAddress), {"default"},
            &BuildBase<ScrolledLobby>);
        BuiltInContent::RegisterScene(
            content::RegistryAddress(core::scenes::ScenesManager::PlaySceneAddress), {"default"},
            &BuildBase<PlainPlay>);
    }
    void SetUp() override {
        LevelsTest::SetUp();
        auto task = scenes->LoadBaseScenes();
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
        // A task that failed also counts as completed, so the wait above is not enough to know
        // that the scenes are there.
        ASSERT_FALSE(task.IsFaulted());
        // The manager hands out the lobby by its interface; the cast reaches the recorded list and
        // gives null if another lobby was built.
        lobby = dynamic_cast<ScrolledLobby*>(scenes->LobbyScene());
        ASSERT_NE(lobby, nullptr);
        StartRoadmap();
    }

    ScrolledLobby* lobby = nullptr;
};

// Both slugs lead to the same category, "joker-rudevav". The lobby is shared by the two rounds, so
// its list is emptied at the start of each.
TEST_F(LevelRoadmapLobbyJumpTest, FromTheLobbyTheRoadmapClosesAndTheLobbyScrollsAtOnce) {
    for (const char* slug : {"extra-rudevavs", "joker-rudevav"}) {
        SCOPED_TRACE(slug);
        lobby->scrolled.clear();
        ASSERT_NE(OpenRoadmap(), nullptr);
        feature->OpenFeatureBySlug(slug);
        // Checked before the loop runs again: from the lobby the scroll happens within the call
        // itself.
        EXPECT_EQ(lobby->scrolled, std::vector<std::string>{"joker-rudevav"});
        loop.RunFor(0.5);
        EXPECT_EQ(Roadmap(), nullptr);
        // Two seconds after the call the count is still 1, so the delayed scroll used from the
        // play scene does not come on top.
        loop.RunFor(1.5);
        EXPECT_EQ(lobby->scrolled.size(), 1U);
    }
}

TEST_F(LevelRoadmapLobbyJumpTest, FromThePlaySceneTheLobbyComesBackAndScrollsASecondLater) {
    scenes->GoToPlayScene(nullptr, 5000);
    loop.RunFor(0.5);
    // Without this the test could run from the lobby, where the scroll comes at once.
    ASSERT_TRUE(scenes->IsPlaySceneActive());
    ASSERT_NE(OpenRoadmap(), nullptr);
    feature->OpenFeatureBySlug("extra-rudevavs");
    // The two checks enclose the delay: at 0.9 seconds the lobby is back and the roadmap gone but
    // nothing has scrolled, at 1.1 seconds the one scroll is there.
    loop.RunFor(0.9);
    EXPECT_TRUE(scenes->IsLobbySceneActive());
    EXPECT_EQ(Roadmap(), nullptr);
    EXPECT_TRUE(lobby->scrolled.empty());
    loop.RunFor(0.2);
    EXPECT_EQ(lobby->scrolled, std::vector<std::string>{"joker-rudevav"});
}

}  // namespace
}  // namespace levelroadmaplobbytest
