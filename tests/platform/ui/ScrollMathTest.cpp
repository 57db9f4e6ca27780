/*
 * Checks the pure arithmetic behind scrolling, without objects or frames: edge offsets, rubber
 * band, wheel, free motion and normalised position. Positions, bounds and velocity are passed in
 * by the caller, and FreeMotionStep also writes the velocity back through its argument. The steps
 * build on each other: an edge offset feeds both the drag target and the spring. Bounds are a
 * minimum and a maximum corner, and offsets are the move that would bring the content back to the
 * edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ScrollMath.h"

namespace {

using platform::engine::Vector2;
using platform::ui::ScrollMath;
using Bounds = ScrollMath::Bounds;

const Bounds kView{{0, 0}, {100, 100}};

// The delta is added to the content before the edges are compared. Moved by 60, the content
// -50..150 becomes 10..210, whose minimum is 10 inside the view's 0, so the answer is -10. A gap
// of 0.0005 has to give no offset at all, since the comparison allows just 1e-9.
TEST(ScrollMathTest, OffsetMeetsTheEdgesWithTheSideOrderOfEachAxis) {
    struct Case {
        const char* name;
        Bounds content;
        Vector2 delta;
        Vector2 expected;
    };
    const Case cases[] = {
        {"inside", {{-50, -50}, {150, 150}}, {0, 0}, {0, 0}},
        {"within the tolerance", {{0.0005, -50}, {200, 150}}, {0, 0}, {0, 0}},
        {"past the left edge", {{-50, -50}, {150, 150}}, {60, 0}, {-10, 0}},
        {"past the right edge", {{-50, -50}, {150, 150}}, {-60, 0}, {10, 0}},
        // A content smaller than the view gets both offsets: x takes the min side, y the max.
        {"smaller: x min first, y max first", {{10, 10}, {60, 60}}, {0, 0}, {-10, 40}},
    };
    for (const Case& c : cases) {
        const Vector2 offset =
            ScrollMath::CalculateOffset(kView, c.content, true, true, true, c.delta);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(offset.y, c.expected.y, 1e-9) << c.name;
    }
    // This content would give (-10, 40) if both axes were scrolled and held to the edges, so the
    // zeros below come from the flags alone.
    const Bounds smaller{{10, 10}, {60, 60}};
    EXPECT_EQ(ScrollMath::CalculateOffset(kView, smaller, false, false, true, {}), (Vector2{0, 0}))
        << "axes that do not scroll";
    EXPECT_EQ(ScrollMath::CalculateOffset(kView, smaller, true, true, false, {}), (Vector2{0, 0}))
        << "unrestricted";
}

TEST(ScrollMathTest, RubberBandGrowsSlowerThanThePullAndNeedsAPositiveView) {
    // The result is (1 - 1 / (pull x 0.55 / view + 1)) x view, with the sign of the pull: 100 x
    // 0.55 / 1000 = 0.055, and (1 - 1 / 1.055) x 1000 = 52.13. However long the pull, it stays
    // below the view size.
    EXPECT_NEAR(ScrollMath::RubberDelta(100, 1000), 52.1327, 1e-4);
    EXPECT_NEAR(ScrollMath::RubberDelta(-100, 1000), -52.1327, 1e-4);
    EXPECT_LT(ScrollMath::RubberDelta(10000, 1000), 1000);
    EXPECT_EQ(ScrollMath::RubberDelta(100, 0), 0);
    // -0.55 x the pull would divide by zero.
    EXPECT_EQ(ScrollMath::RubberDelta(100, -55), 0);
    EXPECT_EQ(ScrollMath::RubberDelta(100, -1000), 0);

    // The target 150 is 50 past the edge. The offset first brings it back to 100, then the rubber
    // band adds about 21.57 of the 50; without elasticity it stops at 100.
    const Vector2 dragged = ScrollMath::DragTarget({150, 0}, {-50, 0}, {100, 100}, true);
    EXPECT_NEAR(dragged.x, 100 + 100 * (1 - 1 / (50 * 0.55 / 100 + 1)), 1e-9);
    EXPECT_EQ(dragged.y, 0);
    EXPECT_EQ(ScrollMath::DragTarget({150, 0}, {-50, 0}, {100, 100}, false), (Vector2{100, 0}));
}

TEST(ScrollMathTest, WheelReversesYAndASingleAxisTakesTheLargerComponent) {
    EXPECT_EQ(ScrollMath::WheelDelta({3, 2}, true, true), (Vector2{3, -2}));
    // On a single axis the larger component wins. A winning x keeps its sign, a winning y is
    // reversed, so (3, 2) gives 3 and (1, 2) gives -2.
    EXPECT_EQ(ScrollMath::WheelDelta({3, 2}, false, true), (Vector2{0, 3}));
    EXPECT_EQ(ScrollMath::WheelDelta({1, 2}, false, true), (Vector2{0, -2}));
    EXPECT_EQ(ScrollMath::WheelDelta({1, 2}, true, false), (Vector2{-2, 0}));
    // A scrolling axis takes the first vector's value, a fixed one keeps the second's.
    EXPECT_EQ(ScrollMath::KeepFixedAxes({5, 6}, {1, 2}, true, false), (Vector2{5, 2}));
}

TEST(ScrollMathTest, ReleasedContentSpringsBackOrCoastsAndStops) {
    const ScrollMath::Motion elastic{true, 0.1, true, 0.135};
    Vector2 velocity{0, 500};
    // x is past an edge and springs towards it; y coasts.
    Vector2 position = ScrollMath::FreeMotionStep({0, 0}, {20, 0}, velocity, elastic, 0.1);
    EXPECT_GT(position.x, 0);
    EXPECT_LT(position.x, 20);
    // The velocity decays first and the decayed value then moves the content: 500 x 0.135^0.1 is
    // about 409, which moves y by about 41.
    EXPECT_NEAR(velocity.y, 500 * std::pow(0.135, 0.1), 1e-9);
    EXPECT_NEAR(position.y, velocity.y * 0.1, 1e-9);
    for (int i = 0; i < 200; ++i) {
        // The offset has to be worked out again from the position of each step, or the spring
        // would keep pulling by the first distance.
        position =
            ScrollMath::FreeMotionStep(position, {20 - position.x, 0}, velocity, elastic, 0.1);
    }
    EXPECT_NEAR(position.x, 20, 1e-3) << "back at the edge";
    EXPECT_EQ(velocity, (Vector2{0, 0})) << "speeds below 1 stop";

    Vector2 still{40, 40};
    const ScrollMath::Motion none{false, 0.1, false, 0.135};
    // With neither spring nor inertia the offset (5, 5) is ignored and the leftover velocity is
    // cleared.
    EXPECT_EQ(ScrollMath::FreeMotionStep({1, 1}, {5, 5}, still, none, 0.1), (Vector2{1, 1}));
    EXPECT_EQ(still, (Vector2{0, 0}));

    // The velocity moves towards distance / dt by a share of 10 x dt. Here that is half of 10 /
    // 0.05 = 200; at 0.5 s the share would be 5 and is held to 1, giving 10 / 0.5 = 20.
    EXPECT_NEAR(ScrollMath::DragVelocity({0, 0}, {10, 0}, 0.05).x, 100, 1e-9);
    EXPECT_NEAR(ScrollMath::DragVelocity({0, 0}, {10, 0}, 0.5).x, 20, 1e-9)
        << "follows at most fully";
}

TEST(ScrollMathTest, BoundsFitTheViewAndGiveTheNormalisedPosition) {
    const Bounds small{{0, 0}, {40, 300}};
    const Bounds fitted = ScrollMath::FitToView(small, {100, 100}, {1, 0.5});
    // x lacks 60 of the view's 100, and pivot 1 puts all of it on the minimum side. y is already
    // larger than the view.
    EXPECT_EQ(fitted, (Bounds{{-60, 0}, {40, 300}})) << "x widened about the pivot, y kept";

    const Bounds content{{0, -100}, {100, 200}};
    // The view starts 100 above the content's minimum, out of 300 - 100 = 200 that can scroll.
    EXPECT_DOUBLE_EQ(ScrollMath::NormalizedOnAxis(kView, content, 1, 0), 0.5);
    EXPECT_EQ(ScrollMath::NormalizedOnAxis(kView, content, 0, 0), 0) << "same size, min equal";
    // With equal sizes there is no range to divide by, so the result is 1 if the view starts past
    // the content's minimum and 0 otherwise.
    EXPECT_EQ(ScrollMath::NormalizedOnAxis(kView, {{-1, 0}, {99, 1}}, 0, 0), 1);
    // Sub-pixel sizes 8e-7 apart count as equal only under a floor above that.
    const Bounds tiny{{0, 0}, {0.5, 0.5}};
    const Bounds tinyContent{{-0.1, 0}, {0.4 + 8e-7, 0.5}};
    EXPECT_EQ(ScrollMath::NormalizedOnAxis(tiny, tinyContent, 0, 1e-6), 1);
    // Counted as different sizes, the division is 0.1 / 8e-7, or about 125000.
    EXPECT_NE(ScrollMath::NormalizedOnAxis(tiny, tinyContent, 0, 1e-12), 1);
}

}  // namespace
