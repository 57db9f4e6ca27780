// The flag bonus scene: the ladder's entries highest level first with their backgrounds, the
// hint and its pointer by the number of entries when no level is done, and a scene closed
// before its ladder answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/slotrace/FlagBonusScene.h"
#include "features/competitions/slotrace/ListEntry.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace slotracetest {
namespace {

using features::competitions::SlotRace::Event;
using features::competitions::SlotRace::FlagBonusScene;
using features::competitions::SlotRace::ListEntry;
using platform::engine::Object;

// The reward is the same 1000 chips for every level, so tests differ only in level, flags and
// state.
Event::LevelReward Level(int level, int flags, const char* state) {
    Event::LevelReward reward;
    reward.Level = level;
    reward.Flags = flags;
    reward.State = state;
    reward.Reward.Type = "chips";
    reward.Reward.Amount = "1000";
    return reward;
}

// The using-declaration makes Initialize callable from the tests, which can then open the scene
// without a scene manager.
class TestFlagBonus : public FlagBonusScene {
public:
    using FlagBonusScene::Initialize;
};

// Serves as the scene's entry prefab. An entry starts with both backgrounds, and Entries() later
// reads from activeBg which kind the scene made of it, so both must be wired here.
void BuildEntry(Object& root) {
    auto& entry = root.AddComponent<ListEntry>();
    entry.levelLabel = &Object::Create("Flags", &root).AddComponent<platform::ui::Text>();
    entry.activeBg = &Object::Create("ActiveBg", &root);
    entry.defaultBg = &Object::Create("DefaultBg", &root);
}

class FlagBonusSceneTest : public competitiontest::CompetitionFixture {
protected:
    // Builds the scene's object tree by hand. The frame at the end runs after all fields are set,
    // so the scene never sees a frame half wired.
    FlagBonusSceneTest() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("FlagBonus");
        scene = &root.AddComponent<TestFlagBonus>();
        scene->list = &Object::Create("List", &root);
        scene->loader = &Object::Create("Loader", &root);
        scene->content = &Object::Create("Content", &root);
        Object& hint = Object::Create("NoPointsInfo", &root);
        scene->noPointsInfo = &hint;
        scene->pointer = &Object::Create("Pointer", &hint);
        scene->entryPrefab = &BuildEntry;
        loop.RunFrame();
    }

    // The entries' flags texts and whether each keeps its active background, in list order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (auto* child : scene->list->Children()) {
            auto* entry = child->GetComponent<ListEntry>();
            // Strip takes the markup off the label, leaving the bare number: a collectable level
            // with 10 flags reads "10 done", a locked one with 20 reads "20".
            entries.push_back(platform::ui::RichText::Strip(entry->levelLabel->GetText()) +
                              (entry->activeBg ? " done" : ""));
        }
        return entries;
    }

    // Not owned: the component belongs to the FlagBonus object and must not be used once that
    // object is destroyed.
    TestFlagBonus* scene = nullptr;
};

TEST_F(FlagBonusSceneTest, EntriesComeHighestLevelFirstAndDoneLevelsKeepTheirActiveBackground) {
    // Levels arrive as 1, 3, 2, an order that neither keeping nor reversing the input would turn
    // into 3, 2, 1. Collected and collectable both count as done.
    scene->OnDataLoaded({Level(1, 5, "reward-collected"), Level(3, 20, "reward-locked"),
                         Level(2, 10, "reward-collectable")});
    loop.RunFrame();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"20", "10 done", "5 done"}));
    // The loader and the hint were wired in the constructor, so false means they are gone, not
    // merely hidden.
    EXPECT_FALSE(scene->loader);
    EXPECT_TRUE(scene->content->ActiveSelf());
    EXPECT_FALSE(scene->noPointsInfo);
}

TEST_F(FlagBonusSceneTest, WithoutADoneLevelThePointerFollowsTheEntryCount) {
    struct Case {
        int entries;
        platform::engine::Vector2 pointer;
    };
    // Two and three entries sit on either side of the point where the pointer changes place.
    for (const auto& c :
         {Case{2, FlagBonusScene::PointerFew}, Case{3, FlagBonusScene::PointerMany}}) {
        SCOPED_TRACE(c.entries);
        Event::Ladder ladder;
        for (int i = 1; i <= c.entries; ++i) {
            // Every level is locked, so none is done and the hint has to stay; three entries carry
            // 5, 10 and 15 flags.
            ladder.push_back(Level(i, 5 * i, "reward-locked"));
        }
        scene->OnDataLoaded(ladder);
        loop.RunFrame();
        ASSERT_TRUE(scene->noPointsInfo);
        const auto at = platform::ui::EnsureRect(*scene->pointer).AnchoredPosition();
        EXPECT_DOUBLE_EQ(at.x, c.pointer.x);
        EXPECT_DOUBLE_EQ(at.y, c.pointer.y);
        // Both cases use the same scene. Without this the second would start with the first one's
        // two entries still in the list.
        for (auto* child : scene->list->Children()) {
            Object::DestroyImmediate(*child);
        }
    }
}

TEST_F(FlagBonusSceneTest, TheSceneAsksForTheLadderKeepsItsLoaderOnFailureAndOutlivesNoAnswer) {
    // The event lives on an object of its own, so it is still there to take the last answer after
    // the scene's object is destroyed.
    auto* event = &loop.Scenes().ActiveScene().CreateObject("SlotRace").AddComponent<Event>();
    loop.RunFrame();
    scene->Initialize(core::scenes::SceneParameter{});
    EXPECT_FALSE(scene->content->ActiveSelf());
    ASSERT_EQ(pending.size(), 1u);
    AnswerJson(R"({"status": 500})", 500);
    // A failed answer may lead to another request, so failures are handed out until nothing is
    // waiting. Only then is the state of the loader final.
    while (!pending.empty()) {
        AnswerJson(R"({"status": 500})", 500);
    }
    EXPECT_TRUE(scene->loader);
    EXPECT_FALSE(scene->content->ActiveSelf());

    scene->Initialize(core::scenes::SceneParameter{});
    ASSERT_EQ(pending.size(), 1u);
    // Destroys the scene while its request is still open, so the answer below arrives with no
    // scene to show it. The event must still store the one level, and scene may not be touched
    // from here on.
    Object::DestroyImmediate(scene->GetObject());
    AnswerJson(
        R"({"status": 200, "Visible": true, "Config": {"Rewards": [{"Level": 1, )"
        R"("Flags": 5, "State": "reward-locked", "Reward": {"Type": "chips", "Amount": 1}}]}})");
    EXPECT_EQ(event->Rewards().size(), 1u);
}

}  // namespace
}  // namespace slotracetest
