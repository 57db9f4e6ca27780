// The ladder's drawing: the current step in columns and path for Default, the climb of a
// StageUp from the step below, a ladder without an active step, and the labels that keep the
// content's text.

#include "features/leagues/chipolymp/Ladder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/leagues/chipolymp/LadderColumn.h"
#include "features/leagues/chipolymp/LadderEntry.h"
#include "features/leagues/chipolymp/LadderPath.h"
#include "features/leagues/chipolymp/Waypoint.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace chipolympladdertest {
namespace {

using features::leagues::ChipOlymp::State;
using features::leagues::ChipOlymp::Step;
using features::leagues::ChipOlymp::Scenes::Ladder;
using features::leagues::ChipOlymp::Scenes::LadderColumn;
using features::leagues::ChipOlymp::Scenes::LadderEntry;
using features::leagues::ChipOlymp::Scenes::LadderPath;
using features::leagues::ChipOlymp::Scenes::Waypoint;
using LadderState = features::leagues::ChipOlymp::Scenes::State;
using platform::engine::Object;

// Shared by the step list, the column entries and the waypoints, so index i means the same row in
// all three and the eight-character strings in the tests line up with it.
constexpr int Steps = 8;

// Builds the list from the top step down: index 0 has Number 8, Target 8000 and Win 800, index 7
// has Number 1, Target 1000 and Win 100. Passing -1 gives a list in which no step is Current.
std::vector<Step> StepsWithActive(int active) {
    std::vector<Step> steps;
    for (int i = 0; i < Steps; ++i) {
        Step step;
        step.Number = Steps - i;
        step.Target = (Steps - i) * 1000;
        step.Win = (Steps - i) * 100;
        // With active 3, indexes 0 to 2 are Next, 3 is Current and 4 to 7 are Previous. The test
        // for active >= 0 matters for -1: without it each i would be greater than active and the
        // whole list would turn into Previous instead of Next.
        step.State = i == active                   ? State::Current
                     : (active >= 0 && i > active) ? State::Previous
                                                   : State::Next;
        steps.push_back(step);
    }
    return steps;
}

foundation::SkinableText& Label(Object& parent, const char* name, const char* text) {
    auto& label = Object::Create(name, &parent).AddComponent<foundation::SkinableText>();
    label.SetText(text);
    return label;
}

class LadderTest : public ::testing::Test {
protected:
    // Wires a complete ladder by hand: two columns of entries, a path of waypoints, and the avatar
    // with both of its frames. The frame at the end runs only after all references are set, so the
    // first update meets a finished ladder.
    LadderTest() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Ladder");
        platform::ui::EnsureRect(root);
        ladder = &root.AddComponent<Ladder>();
        ladder->background =
            &Object::Create("Background", &root).AddComponent<platform::ui::CanvasGroup>();
        ladder->targetColumn = &Column(root, "Targets");
        ladder->rewardColumn = &Column(root, "Rewards");
        Object& pathObject = Object::Create("Path", &root);
        auto& path = pathObject.AddComponent<LadderPath>();
        for (int i = 0; i < Steps; ++i) {
            Object& point = Object::Create("Waypoint" + std::to_string(i), &pathObject);
            point.AddComponent<platform::ui::Image>();
            // Index 0 lies at y 800 and index 7 at y 100, so a step up is a step to a larger y and
            // the avatar's height alone tells which waypoint it stands on.
            point.GetTransform().SetPosition({0, 100.0 * (Steps - i), 0});
            path.waypoints.emplace_back(point.AddComponent<Waypoint>());
        }
        ladder->path = &path;
        ladder->avatar = &Object::Create("Avatar", &root);
        ladder->avatarFrameStill = &Object::Create("Still", ladder->avatar.Get());
        ladder->avatarFrameAnimated = &Object::Create("Animated", ladder->avatar.Get());
        ladder->highlight = &Object::Create("Highlight", &root);
        // The tests' waiting times depend on these values: 0.3 for the background and 0.4 for the
        // path give the 0.7 seconds that the Default test waits for. Change them together with the
        // RunFor calls.
        ladder->animationSpeed = 0.5;
        ladder->backgroundSpeed = 0.3;
        ladder->pathSpeed = 0.4;
        ladder->AnimationFinished.Subscribe([this] { ++finished; });
        loop.RunFrame();
    }

    // Adds one entry for each step, in the same top-down order as StepsWithActive, because the
    // ladder's strings are compared by index.
    LadderColumn& Column(Object& root, const char* name) {
        Object& object = Object::Create(name, &root);
        platform::ui::EnsureRect(object);
        auto& column = object.AddComponent<LadderColumn>();
        for (int i = 0; i < Steps; ++i) {
            Object& row = Object::Create("Entry" + std::to_string(i), &object);
            auto& entry = row.AddComponent<LadderEntry>();
            // Only this label starts with a text of its own, so a test can tell whether the ladder
            // wrote over it or left it alone.
            entry.nextLabel = &Label(row, "Next", "???");
            entry.currentLabel = &Label(row, "Current", "");
            entry.previousLabel = &Label(row, "Previous", "");
            column.entries.emplace_back(entry);
        }
        return column;
    }

    // Per entry: "n" next, "c" current, "p" previous (the one label shown).
    static std::string Shown(const LadderColumn& column) {
        std::string shown;
        for (const auto& ref : column.entries) {
            const auto* entry = ref.Get();
            // An entry with none of the three labels active adds '-', so the string has one
            // character per entry and a character's position is the entry's index.
            shown += entry->currentLabel->GetObject().ActiveSelf()    ? 'c'
                     : entry->previousLabel->GetObject().ActiveSelf() ? 'p'
                     : entry->nextLabel->GetObject().ActiveSelf()     ? 'n'
                                                                      : '-';
        }
        return shown;
    }

    // Gives one character per waypoint, top first: 'C' for the current one and 'o' for others at
    // full alpha, '.' for any alpha other than exactly 1.
    std::string Markers() const {
        std::string markers;
        for (const auto& ref : ladder->path->waypoints) {
            markers += ref->MarkerAlpha() == 1.0 ? (ref->IsCurrent() ? 'C' : 'o') : '.';
        }
        return markers;
    }

    // Declared before the loop because members are constructed in this order and the loop is built
    // from the clock.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Ladder* ladder = nullptr;
    int finished = 0;
};

// The second row covers a list without a Current step: the ladder then stands on index 0, the top
// step, with everything below it shown as previous.
TEST_F(LadderTest, DefaultStandsOnTheActiveStepWithTheStillFrame) {
    struct Case {
        int active;
        std::string shown, markers;
        int waypoint;
    };
    const Case cases[] = {
        {3, "nnncpppp", "...Coooo", 3},
        {-1, "cppppppp", "Cooooooo", 0},
    };
    for (const auto& c : cases) {
        // The subscription from the constructor lives across both cases, so the count has to start
        // again for each.
        finished = 0;
        ladder->Init(StepsWithActive(c.active));
        EXPECT_FALSE(ladder->avatar->ActiveSelf());
        ladder->Show(LadderState::Default);
        // The columns and markers are compared before the clock moves, since Default is expected
        // to draw them within Show. Only the avatar and the highlight are looked at after the
        // waiting time.
        EXPECT_EQ(Shown(*ladder->targetColumn), c.shown) << c.active;
        EXPECT_EQ(Shown(*ladder->rewardColumn), c.shown) << c.active;
        EXPECT_EQ(Markers(), c.markers) << c.active;
        loop.RunFor(0.6);
        EXPECT_EQ(finished, 0) << "background and path take 0.7 s";
        // Brings the total to 0.8 seconds, just past the 0.7 the animations take.
        loop.RunFor(0.2);
        EXPECT_EQ(finished, 1) << c.active;
        EXPECT_TRUE(ladder->avatar->ActiveSelf());
        EXPECT_TRUE(ladder->avatarFrameStill->ActiveSelf());
        EXPECT_FALSE(ladder->avatarFrameAnimated->ActiveSelf());
        EXPECT_TRUE(ladder->highlight->ActiveSelf());
        // Active 3 gives 100 * (8 - 3) = 500, and the list without an active step gives 800.
        EXPECT_DOUBLE_EQ(ladder->avatar->GetTransform().Position().y, 100.0 * (Steps - c.waypoint));
        loop.RunFor(1);
    }
}

TEST_F(LadderTest, AStageUpIsDrawnFromTheStepBelowAndClimbsToTheActiveOne) {
    ladder->Init(StepsWithActive(3));
    ladder->Show(LadderState::StageUp);
    // One index further down than the Default drawing for the same list: index 4 is current and
    // index 3 still counts as upcoming until the climb is done.
    EXPECT_EQ(Shown(*ladder->targetColumn), "nnnncppp");
    EXPECT_EQ(Markers(), "....Cooo");
    loop.RunFor(0.8);
    EXPECT_TRUE(ladder->avatarFrameAnimated->ActiveSelf());
    EXPECT_FALSE(ladder->avatarFrameStill->ActiveSelf());
    // The climb starts at waypoint 4, y 400, and ends at waypoint 3, y 500. At 0.8 seconds the
    // avatar must still be short of 500.
    EXPECT_LT(ladder->avatar->GetTransform().Position().y, 100.0 * (Steps - 3));
    EXPECT_EQ(finished, 0);
    // After 2.2 seconds in all the climb is over, and columns, markers and avatar agree with what
    // Default draws for active 3.
    loop.RunFor(1.4);
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(ladder->avatar->GetTransform().Position().y, 100.0 * (Steps - 3));
    EXPECT_EQ(Shown(*ladder->rewardColumn), "nnncpppp");
    EXPECT_EQ(Markers(), "...Coooo");
}

TEST_F(LadderTest, UpcomingTargetsKeepTheContentsTextWhileUpcomingRewardsShow) {
    // With active 5, index 0 is an upcoming step with Target 8000 and Win 800. The texts are read
    // after Init alone, without a Show.
    ladder->Init(StepsWithActive(5));
    const auto& target = *ladder->targetColumn->entries[0];
    const auto& reward = *ladder->rewardColumn->entries[0];
    EXPECT_EQ(target.nextLabel->GetText(), "???");
    EXPECT_EQ(target.currentLabel->GetText(), "<nobr>8000</nobr>");
    EXPECT_EQ(reward.nextLabel->GetText(), "<nobr>800</nobr>");
}

}  // namespace
}  // namespace chipolympladdertest
