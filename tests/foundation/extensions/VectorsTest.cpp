/*
 * Runs the vector helpers over small tables of values and compares the results exactly, with no
 * scene or frame loop. Abs and Clamp01 change their argument in place, while the other helpers
 * return a new value. Axes are numbered 0 for x, 1 for y and 2 for z, and a vector without a
 * dominant axis yields -1.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/extensions/Vectors.h"

namespace foundationtest {
namespace {

namespace em = foundation::ExtensionMethods;
using platform::engine::Vector2;
using platform::engine::Vector3;

TEST(VectorsTest, AbsoluteValuesInPlaceAndAsCopies) {
    Vector2 flat{-1.5, 2};
    // The returned reference is the argument itself, so calls can be chained without a copy.
    Vector2& same = em::Abs(flat);
    EXPECT_EQ(&same, &flat);
    EXPECT_EQ(flat, (Vector2{1.5, 2}));

    Vector3 space{-1, 0, -3};
    em::Abs(space);
    EXPECT_EQ(space, (Vector3{1, 0, 3}));

    const Vector3 original{4, -5, -6};
    EXPECT_EQ(em::GetAbs(original), (Vector3{4, 5, 6}));
    EXPECT_EQ(original, (Vector3{4, -5, -6})) << "the copy leaves the argument alone";
    EXPECT_EQ(em::GetAbs(Vector2{-7, -8}), (Vector2{7, 8}));
}

TEST(VectorsTest, SmallestAndLargestComponents) {
    struct Case {
        Vector3 v;
        // The last two use x and y alone. Values compare with their sign: (0, 5, -9) gives -9 and
        // 5 for three components, but 0 and 5 for two.
        double smallest3, largest3, smallest2, largest2;
    };
    const std::vector<Case> cases{
        {{1, 2, 3}, 1, 3, 1, 2},
        {{3, -2, 1}, -2, 3, -2, 3},
        {{0, 5, -9}, -9, 5, 0, 5},
        {{4, 4, 4}, 4, 4, 4, 4},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.v.x) + ", " + std::to_string(c.v.y) + ", " + std::to_string(c.v.z);
        EXPECT_EQ(em::GetSmallestValue(c.v), c.smallest3) << what;
        EXPECT_EQ(em::GetLargestValue(c.v), c.largest3) << what;
        EXPECT_EQ(em::GetSmallestValue(Vector2{c.v.x, c.v.y}), c.smallest2) << what;
        EXPECT_EQ(em::GetLargestValue(Vector2{c.v.x, c.v.y}), c.largest2) << what;
    }
}

TEST(VectorsTest, Clamp01KeepsEachComponentWithinZeroAndOne) {
    struct Case {
        Vector2 in, out;
    };
    const std::vector<Case> cases{
        {{-0.5, 1.5}, {0, 1}},
        {{0.25, 0.75}, {0.25, 0.75}},
        {{2, -3}, {1, 0}},
        {{0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        Vector2 v = c.in;
        em::Clamp01(v);
        EXPECT_EQ(v, c.out) << c.in.x << ", " << c.in.y;
    }
}

TEST(VectorsTest, ZeroAndRemoveAxis) {
    struct Case {
        int axis;
        Vector3 zeroed;
        Vector2 removed;
    };
    // ZeroAxis keeps three components, while RemoveAxis closes the gap and keeps the order of the
    // rest: axis 1 gives (1, 0, 3) and (1, 3).
    const Vector3 v{1, 2, 3};
    const std::vector<Case> cases{
        {0, {0, 2, 3}, {2, 3}},
        {1, {1, 0, 3}, {1, 3}},
        {2, {1, 2, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(em::ZeroAxis(v, c.axis), c.zeroed) << "axis " << c.axis;
        EXPECT_EQ(em::RemoveAxis(v, c.axis), c.removed) << "axis " << c.axis;
    }
}

TEST(VectorsTest, AxesOutsideZeroToTwoThrowNamingTheArgument) {
    // -1 and 3 are the nearest values outside the range. The messages are compared in full and
    // differ in the parameter name, so a change to either text fails here.
    for (int axis : {-1, 3, 100}) {
        try {
            em::ZeroAxis({1, 2, 3}, axis);
            // Reached when nothing was thrown. It is non-fatal, so the loop goes on to the
            // remaining axes.
            ADD_FAILURE() << "ZeroAxis accepted axis " << axis;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Axis must be 0(x), 1(y) or 2(z) (Parameter 'axisToZero')");
        }
        try {
            em::RemoveAxis({1, 2, 3}, axis);
            ADD_FAILURE() << "RemoveAxis accepted axis " << axis;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Axis must be 0(x), 1(y) or 2(z) (Parameter 'axisToDiscard')");
        }
    }
}

TEST(VectorsTest, DominantAxisTiesGoToXThenYBeforeZ) {
    struct Case {
        Vector3 v;
        int axis;
        Vector3 direction;
    };
    // Components compare by magnitude: in (1, 2, -3) z wins with 3. The zero vector has no winner,
    // so its direction is zero as well.
    const std::vector<Case> cases{
        {{0, 0, 0}, -1, {0, 0, 0}},   {{-3, 3, 0}, 0, {1, 0, 0}},  // x wins the tie with y
        {{1, 2, 2}, 1, {0, 1, 0}},                                 // y wins the tie with z
        {{2, 1, 2}, 0, {1, 0, 0}},                                 // x wins the tie with z
        {{1, 2, -3}, 2, {0, 0, 1}},                                // the sign is not kept
        {{0, -0.5, 0}, 1, {0, 1, 0}}, {{-4, 0, 0}, 0, {1, 0, 0}}, {{0, 0, 0.1}, 2, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.v.x) + ", " + std::to_string(c.v.y) + ", " + std::to_string(c.v.z);
        EXPECT_EQ(em::GetDirectionAsInt(c.v), c.axis) << what;
        EXPECT_EQ(em::GetDirectionAsVector3(c.v), c.direction) << what;
    }
}

}  // namespace
}  // namespace foundationtest
