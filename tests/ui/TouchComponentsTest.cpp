// The small touch helpers: multi-tap series on a manual clock, swipe directions (the rule as a
// table and one drag through the event system), and the touch area that draws nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/MultiTapComponent.h"
#include "ui/RayCastTarget.h"
#include "ui/SwipeComponent.h"

namespace touchtest {
namespace {

using platform::engine::Object;
using platform::engine::Vector2;
using ui::SwipeComponent;
using Direction = SwipeComponent::Direction;

// Tests the touch helpers by feeding taps and drags at chosen times and positions and counting the
// events they raise. Multi-tap is driven by direct clicks on the clock, while the swipe rule is
// checked first as a plain function and then through a drag sent to the event system. The screen
// state is shared between tests, so it is reset before and after each one.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ui::Screen::Reset(); }
    void TearDown() override { platform::ui::Screen::Reset(); }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
};

TEST_F(TouchTest, MultiTapFiresOnceForEachQuickSeries) {
    struct Case {
        const char* name;
        int tapAmounts;
        // Seconds to wait before each tap.
        std::vector<double> pauses;
        int fired;
    };
    // A gap of 0.2 s keeps a series going and one of 0.4 s breaks it, so the limit lies between
    // them. In the fourth series of pauses below, the 0.4 s gap leaves two single taps and nothing
    // fires.
    const Case cases[] = {
        {"two quick taps", 2, {0.1, 0.2}, 1},
        {"a third quick tap does not fire again", 2, {0.1, 0.2, 0.2}, 1},
        {"a pause starts a new series", 2, {0.1, 0.2, 0.5, 0.2}, 2},
        {"too slow", 2, {0.1, 0.4}, 0},
        {"one tap is not a series", 2, {0.1}, 0},
        {"three taps", 3, {0.1, 0.2, 0.2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& multi = Object::Create("Logo").AddComponent<ui::MultiTapComponent>();
        multi.tapAmounts = c.tapAmounts;
        int fired = 0;
        multi.onMultiTap.Subscribe([&] { ++fired; });
        loop.RunFrames(1);
        for (double pause : c.pauses) {
            // The pause comes before its tap, so the first one only delays the start of the
            // series.
            loop.RunFor(pause);
            platform::ui::PointerEventData tap;
            multi.OnPointerClick(tap);
        }
        EXPECT_EQ(fired, c.fired);
        // The object is removed when the next frame runs, so each case begins with its own
        // component and a count of zero.
        Object::Destroy(multi.GetObject());
        loop.RunFrames(1);
    }
}

TEST(SwipeRule, DirectionFollowsTheDominantAxisAndItsSign) {
    struct Case {
        Vector2 from, to;
        Direction direction;
        bool matches;
    };
    // Positive y points up. From (100, 100) to (90, 160) the move is -10 across and 60 up, so it
    // is an upward swipe and not a left one, although x went down.
    const Case cases[] = {
        {{100, 100}, {40, 110}, Direction::Left, true},
        {{100, 100}, {90, 160}, Direction::Left, false},  // vertical dominates
        {{100, 100}, {90, 160}, Direction::Up, true},
        {{100, 100}, {160, 90}, Direction::Right, true},
        {{100, 100}, {160, 90}, Direction::Left, false},
        {{100, 100}, {110, 20}, Direction::Down, true},
        {{100, 100}, {110, 20}, Direction::Up, false},
        // An exact diagonal counts for both axes.
        {{100, 100}, {50, 150}, Direction::Left, true},
        {{100, 100}, {50, 150}, Direction::Up, true},
        {{100, 100}, {50, 150}, Direction::Down, false},
        // No movement matches everything.
        {{100, 100}, {100, 100}, Direction::Right, true},
        {{100, 100}, {100, 100}, Direction::Down, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y) + " dir " +
                     std::to_string(static_cast<int>(c.direction)));
        EXPECT_EQ(SwipeComponent::Matches(c.direction, c.from, c.to), c.matches);
    }
}

TEST_F(TouchTest, ADragThroughTheEventSystemSwipes) {
    auto& events = Object::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
    Object& canvas = Object::Create("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    Object& banner = Object::Create("Banner", &canvas);
    // Spans the parent from 0 to 1 on both axes, so the drag positions below land on the banner.
    platform::ui::EnsureRect(banner).SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The touch area catches the drag without drawing.
    auto& area = banner.AddComponent<ui::RayCastTarget>();
    // The version stands for what the area would draw. Marking it dirty must leave it unchanged,
    // since there is nothing to rebuild.
    const auto version = area.Version();
    area.SetVerticesDirty();
    area.SetMaterialDirty();
    EXPECT_EQ(area.Version(), version);

    auto& left = banner.AddComponent<SwipeComponent>();
    left.direction = Direction::Left;
    // Two swipe components share the banner and both get each drag, so each one has to filter by
    // its own direction.
    auto& up = banner.AddComponent<SwipeComponent>();
    up.direction = Direction::Up;
    std::vector<std::string> swipes;
    left.onSwipe.Subscribe([&] { swipes.push_back("left"); });
    up.onSwipe.Subscribe([&] { swipes.push_back("up"); });
    loop.RunFrames(1);

    // Moves -400 across and 20 up, so only the left one fires. The second drag moves -20 across
    // and 300 up, so only the other does.
    events.Drag({900, 500}, {500, 520}, 10);
    EXPECT_EQ(swipes, std::vector<std::string>{"left"});
    swipes.clear();
    events.Drag({900, 500}, {880, 800}, 10);
    EXPECT_EQ(swipes, std::vector<std::string>{"up"});
}

}  // namespace
}  // namespace touchtest
