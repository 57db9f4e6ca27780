// How a scene load meets the scenes already loaded (Replace or Additive), and loads that hold
// their scene back until it is activated.

#include <ostream>

#include "EngineFixture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

// Each test starts with one additively loaded scene, whose root writes to the journal, and a
// survivor made in it and marked DontDestroyOnLoad. The journal is emptied last, so a test reads
// back only what its own loads caused.
class SceneLoadModeTest : public EngineTest {
protected:
    SceneLoadModeTest() {
        // The builders capture this fixture, so the destructor must unregister them; a load after
        // that would call into a dead object.
        SceneRegistry::Register("test/scenes/Old", [this](Scene& scene) {
            scene.CreateObject("OldRoot").AddComponent<Recorder>(journal, "Old");
        });
        SceneRegistry::Register("test/scenes/New", [this](Scene& scene) {
            scene.CreateObject("NewRoot").AddComponent<Recorder>(journal, "New");
        });
        old = Finish(loop.Scenes().LoadAdditive("test/scenes/Old"));
        survivor = &old->CreateObject("Survivor");
        survivor->AddComponent<Recorder>(journal, "Survivor");
        survivor->DontDestroyOnLoad();
        // The survivor was added after the frame that loaded its scene. One more frame lets its
        // start-up entries land before TakeJournal drops them, or they would turn up in the test's
        // first journal.
        loop.RunFrame();
        TakeJournal();
    }
    ~SceneLoadModeTest() override {
        SceneRegistry::Unregister("test/scenes/Old");
        SceneRegistry::Unregister("test/scenes/New");
    }

    // The operation gets exactly one frame: one that needs more fails here. EXPECT does not stop
    // the test, so callers still check the returned scene for null.
    Scene* Finish(const std::shared_ptr<SceneOperation>& operation) {
        loop.RunFrame();
        EXPECT_EQ(operation->Status(), AsyncStatus::Succeeded) << operation->Error();
        return operation->GetScene();
    }

    Scene* old = nullptr;
    Object* survivor = nullptr;
};

struct LoadModeCase {
    const char* name;
    LoadSceneMode mode;
    // Also decides which scene is active afterwards: the new one becomes active only when the old
    // one goes.
    bool oldStays;
    Strings journal;
};

void PrintTo(const LoadModeCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadModeTest : public SceneLoadModeTest,
                     public ::testing::WithParamInterface<LoadModeCase> {};

TEST_P(LoadModeTest, TheNewSceneJoinsOrReplacesTheLoadedOnes) {
    const auto& c = GetParam();
    // A Ref, because old itself dangles once Replace has destroyed the scene.
    Ref<Scene> previous(*old);
    Scene* loaded = Finish(loop.Scenes().Load("test/scenes/New", "", c.mode, true));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsLoaded());
    EXPECT_EQ(static_cast<bool>(previous), c.oldStays);
    EXPECT_EQ(loop.Scenes().IsLoaded("test/scenes/Old"), c.oldStays);
    EXPECT_EQ(&loop.Scenes().ActiveScene() == loaded, !c.oldStays);
    // Holds in both modes: a replaced scene must not take the survivor with it, and its OnDestroy
    // must not show in the journal.
    EXPECT_EQ(survivor->GetScene(), &loop.Scenes().SurvivorScene());
    EXPECT_EQ(TakeJournal(), c.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LoadModeTest,
    ::testing::Values(
        LoadModeCase{
            "additive", LoadSceneMode::Additive, true, {"New.Awake", "New.OnEnable", "New.Start"}},
        // The old scene goes before the new one wakes.
        LoadModeCase{"replace",
                     LoadSceneMode::Replace,
                     false,
                     {"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "New.Start"}}),
    [](const ::testing::TestParamInfo<LoadModeCase>& item) {
        return std::string(item.param.name);
    });

TEST_F(SceneLoadModeTest, AHeldSceneIsBuiltButWakesAndReplacesOnlyWhenActivated) {
    auto load = loop.Scenes().Load("test/scenes/New", "", LoadSceneMode::Replace, false);
    // A held load counts as succeeded once the scene is built, so Finish passes although nothing
    // has woken.
    Scene* held = Finish(load);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->AwaitsActivation());
    EXPECT_FALSE(held->IsLoaded());
    // The builder has run and NewRoot exists, yet its recorder has written nothing.
    EXPECT_EQ(held->RootCount(), 1u);
    EXPECT_EQ(loop.Scenes().Find("test/scenes/New"), held);
    // Several frames, to tell a scene that waits from one that is merely a frame late.
    loop.RunFrames(3);
    EXPECT_TRUE(TakeJournal().empty()) << "nothing woke, nothing was replaced";
    EXPECT_TRUE(loop.Scenes().IsLoaded("test/scenes/Old"));

    auto activation = loop.Scenes().Activate(*held);
    // Activate only queues the work; the swap happens in the frame that Finish runs.
    EXPECT_EQ(activation->Status(), AsyncStatus::Loading);
    EXPECT_EQ(Finish(activation), held);
    EXPECT_TRUE(held->IsLoaded());
    EXPECT_FALSE(held->AwaitsActivation());
    EXPECT_FALSE(loop.Scenes().IsLoaded("test/scenes/Old"));
    EXPECT_EQ(&loop.Scenes().ActiveScene(), held);
    EXPECT_EQ(TakeJournal(), (Strings{"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable",
                                      "New.Start"}));

    // Only a held scene can be activated, and only once.
    auto again = loop.Scenes().Activate(*held);
    // Refused at once, without a frame in between.
    EXPECT_EQ(again->Status(), AsyncStatus::Failed);
    EXPECT_NE(again->Error().find("not waiting for activation"), std::string::npos);
}

TEST_F(SceneLoadModeTest, AHeldSceneUnloadedBeforeItsActivationNeverWakes) {
    Scene* held = Finish(loop.Scenes().Load("test/scenes/New", "", LoadSceneMode::Replace, false));
    ASSERT_NE(held, nullptr);
    // Both requests are made before a frame runs, so the one frame below has to settle them
    // together. The unload wins, the activation fails, and the old scene is not replaced.
    auto activation = loop.Scenes().Activate(*held);
    auto unload = loop.Scenes().Unload(*held);
    loop.RunFrame();
    EXPECT_EQ(activation->Status(), AsyncStatus::Failed);
    EXPECT_EQ(unload->Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(loop.Scenes().Find("test/scenes/New"), nullptr);
    EXPECT_TRUE(loop.Scenes().IsLoaded("test/scenes/Old"));
    EXPECT_TRUE(TakeJournal().empty());
}

// Holds its operation across the wait, as a start-up awaiting its loading scene does.
Task<void> AwaitLoad(SceneManager& scenes, bool* freed) {
    // Lives in the coroutine frame, so the flag turns true when that frame is destroyed, whether
    // it ran on or not.
    struct FrameEnd {
        bool* freed;
        ~FrameEnd() { *freed = true; }
    } end{freed};
    const auto load = scenes.LoadAdditive("test/scenes/New");
    co_await load->Completion();
}

TEST_F(SceneLoadModeTest, ALoadDroppedBeforeItRanFreesItsAwaiter) {
    bool freed = false;
    Task<void> waiting = AwaitLoad(loop.Scenes(), &freed);
    // No frame has run since the request, so the load is dropped while still queued.
    loop.Scenes().DestroyAll();
    loop.RunFrame();
    EXPECT_TRUE(freed);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_THROW(waiting.Result(), BrokenPromise);
    EXPECT_EQ(loop.Scenes().Find("test/scenes/New"), nullptr);
}

}  // namespace
}  // namespace enginetest
