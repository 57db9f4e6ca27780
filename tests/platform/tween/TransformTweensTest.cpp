/*
 * Runs tweens of an object's position, scale and rotation frame by frame and reads the transform
 * back, then checks path shapes by themselves. The fixture supplies the object that a test moves.
 * Values under way are compared with a tolerance, while final values are mostly compared exactly,
 * because a tween has to land on its end and not near it. A 1 s tween takes 60 frames, so the
 * frame counts pick out halves and quarters of the run.
 */
#include <cmath>

#include "TweenFixture.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenPath.h"
#include "support/CasePrinter.h"

namespace tweentest {
namespace {

class TransformTweensTest : public TweenTest {
protected:
    // Declared before t, whose initializer uses box; members are initialized in this order. The
    // fixture holds references and does not delete the object.
    Object& box = Object::Create("Box");
    Transform& t = box.GetTransform();
};

void ExpectNear(Vector3 actual, Vector3 expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweensTest, MoveScaleAndRotateReachTheirEnds) {
    t.SetLocalPosition({1, 2, 3});
    Move(t, {11, 2, -7}, 1).SetEase(Ease::Linear);
    Scale(t, 3, 1).SetEase(Ease::Linear);
    Rotate(t, {0, 0, 90}, 1).SetEase(Ease::Linear);
    loop.RunFrames(30);
    ExpectNear(t.LocalPosition(), {6, 2, -2});
    ExpectNear(t.LocalScale(), {2, 2, 2});
    ExpectNear(t.LocalEulerAngles(), {0, 0, 45});
    loop.RunFrames(30);
    EXPECT_EQ(t.LocalPosition(), (Vector3{11, 2, -7}));
    EXPECT_EQ(t.LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(t.LocalEulerAngles(), (Vector3{0, 0, 90}));
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TransformTweensTest, SnappedMoveWritesWholeUnits) {
    std::vector<double> xs;
    Move(t, {10, 0, 0}, 0.5).SetSnapping().OnUpdate([&] { xs.push_back(t.LocalPosition().x); });
    loop.RunFrames(30);
    ASSERT_EQ(xs.size(), 30u);
    for (double x : xs) {
        EXPECT_EQ(x, std::round(x));
    }
    EXPECT_EQ(xs.back(), 10);
}

TEST_F(TransformTweensTest, IncrementalRelativeMovesAddUp) {
    t.SetLocalPosition({5, 0, 0});
    // A loop lasts 15 frames and adds 10 to where the last one ended: 5 + 3 * 10 = 35.
    Move(t, {10, 0, 0}, 0.25).SetRelative().SetLoops(3, LoopType::Incremental);
    loop.RunFrames(45);
    EXPECT_EQ(t.LocalPosition(), (Vector3{35, 0, 0}));
}

// Angles are compared as written, not wrapped into 0 to 360. Shortest from 10 to 350 turns by -20,
// so it passes 5 at a quarter and ends on -10; from 350 to 10 it turns by +20 and ends on 370.
// Beyond360 goes to the target itself, and Add takes it as an amount: 90 + 720 = 810, with 270 at
// a quarter.
struct RotationCase {
    const char* name;
    RotateMode mode;
    double start;
    double target;
    double atQuarter;
    double atEnd;
};

class Rotations : public TransformTweensTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotations, TurnAsTheModeSays) {
    const auto& c = GetParam();
    t.SetLocalEulerAngles({0, 0, c.start});
    Rotate(t, {0, 0, c.target}, 1, c.mode).SetEase(Ease::Linear);
    loop.RunFrames(15);
    EXPECT_NEAR(t.LocalEulerAngles().z, c.atQuarter, 1e-9);
    loop.RunFrames(45);
    EXPECT_NEAR(t.LocalEulerAngles().z, c.atEnd, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, Rotations,
    ::testing::Values(
        RotationCase{"ShortestBackOverZero", RotateMode::Shortest, 10, 350, 5, -10},
        RotationCase{"ShortestForwardOverZero", RotateMode::Shortest, 350, 10, 355, 370},
        RotationCase{"ShortestFullTurnsDoNothing", RotateMode::Shortest, 0, 720, 0, 0},
        RotationCase{"Beyond360SpinsTwice", RotateMode::Beyond360, 0, 720, 180, 720},
        RotationCase{"Beyond360Backwards", RotateMode::Beyond360, 0, -450, -112.5, -450},
        RotationCase{"AddSpinsTwiceMore", RotateMode::Add, 90, 720, 270, 810}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TransformTweensTest, RotationTouchesEveryAxis) {
    t.SetLocalEulerAngles({10, 0, 0});
    Rotate(t, {360 + 30, -90, 0}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    loop.RunFrames(60);
    EXPECT_EQ(t.LocalEulerAngles(), (Vector3{390, -90, 0}));
}

struct PunchCase {
    const char* name;
    // A function pointer carries no default arguments, so the call has to pass vibrato and
    // elasticity.
    TweenHandle (*punch)(Transform&, Vector3, double, int, double);
    Vector3 (Transform::*read)() const;
    int vibrato;
    double elasticity;
};

using testsupport::PrintTo;

class Punches : public TransformTweensTest, public ::testing::WithParamInterface<PunchCase> {};

// One body serves position, scale and rotation: the case supplies the function that punches and
// the getter that reads the same property. Offsets are measured from the start and on x alone, as
// the punch is the same on all axes.
TEST_P(Punches, SwingAndReturnExactlyToTheStart) {
    const auto& c = GetParam();
    t.SetLocalPosition({3, 4, 5});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 30});
    const Vector3 start = (t.*c.read)();
    double furthest = 0;
    double lowest = 0;
    c.punch(t, {2, 2, 2}, 0.5, c.vibrato, c.elasticity).OnUpdate([&] {
        const double offset = ((t.*c.read)() - start).x;
        furthest = std::max(furthest, offset);
        lowest = std::min(lowest, offset);
    });
    loop.RunFrames(30);
    EXPECT_EQ((t.*c.read)(), start);
    EXPECT_GT(furthest, 1) << "swings towards the punch";
    EXPECT_LE(furthest, 2 + 1e-12) << "never past the punch";
    if (c.elasticity == 0) {
        EXPECT_GE(lowest, 0) << "no swing to the other side without elasticity";
    } else {
        EXPECT_LT(lowest, -0.5) << "swings back past the start";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tween, Punches,
    ::testing::Values(PunchCase{"Position", PunchPosition, &Transform::LocalPosition, 10, 1},
                      PunchCase{"PositionStiff", PunchPosition, &Transform::LocalPosition, 10, 0},
                      PunchCase{"Scale", PunchScale, &Transform::LocalScale, 6, 0.5},
                      PunchCase{"RotationOneSwell", PunchRotation, &Transform::LocalEulerAngles, 0,
                                0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TransformTweensTest, PunchWithoutVibrationIsOneSwell) {
    std::vector<double> xs;
    PunchScale(t, {1.05, 1.05, 1.05}, 0.5, 0, 0).OnUpdate([&] { xs.push_back(t.LocalScale().x); });
    loop.RunFrames(30);
    ASSERT_EQ(xs.size(), 30u);
    // Index 14 is frame 15 of 30, where the swell adds the full 1.05 to the scale of 1.
    EXPECT_NEAR(xs[14], 2.05, 1e-9) << "the full punch at half time";
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.begin() + 15));
    // Read from the back, the last 15 values must not fall either, so the swell dies down steadily
    // after its peak.
    EXPECT_TRUE(std::is_sorted(xs.rbegin(), xs.rbegin() + 15));
    EXPECT_EQ(xs.back(), 1);
}

// The seed is set before the tween is made, so the random draws of a run start from a known state.
// The callback holds a reference to the local path, so the frames run here have to see the 1 s
// tween to its end.
std::vector<Vector3> ShakeRun(Loop& loop, Transform& t, std::uint64_t seed, bool fadeOut) {
    Random::Seed(seed);
    t.SetLocalPosition({0, 0, 0});
    std::vector<Vector3> path;
    ShakePosition(t, 1, {10, 5, 0}, 20, 90, fadeOut).OnUpdate([&] {
        path.push_back(t.LocalPosition());
    });
    loop.RunFrames(60);
    return path;
}

TEST_F(TransformTweensTest, ShakeIsSeededBoundedAndEndsOnTheStart) {
    const auto first = ShakeRun(loop, t, 7, true);
    const auto again = ShakeRun(loop, t, 7, true);
    const auto other = ShakeRun(loop, t, 8, true);
    ASSERT_EQ(first.size(), 60u);
    ASSERT_EQ(again.size(), 60u);
    ASSERT_EQ(other.size(), 60u);
    double sameSeedGap = 0;  // frame times differ in their last bits between runs
    double otherSeedGap = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        sameSeedGap = std::max(sameSeedGap, (first[i] - again[i]).Length());
        otherSeedGap = std::max(otherSeedGap, (first[i] - other[i]).Length());
    }
    EXPECT_LT(sameSeedGap, 1e-9) << "the same seed shakes the same way";
    EXPECT_GT(otherSeedGap, 1);
    double firstQuarter = 0;  // the first jump alone is 95 % of the strength
    double lastQuarter = 0;   // at most 25 % of it
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vector3 p = first[i];
        EXPECT_LE(std::abs(p.x), 10 + 1e-9);
        EXPECT_LE(std::abs(p.y), 5 + 1e-9);
        EXPECT_EQ(p.z, 0) << "no z strength, no z shake";
        if (i < 15) {
            firstQuarter = std::max(firstQuarter, p.Length());
        } else if (i >= 45) {
            lastQuarter = std::max(lastQuarter, p.Length());
        }
    }
    // 4.75 is 95 % of 5, the smaller strength, for a jump straight along y; 2.5 is 25 % of 10, the
    // larger one.
    EXPECT_GE(firstQuarter, 4.75 - 1e-9);
    EXPECT_LE(lastQuarter, 2.5 + 1e-9) << "fades out";
    EXPECT_EQ(first.back(), (Vector3{0, 0, 0}));
}

// Progress is a share of the length, not of the points: 0.125 of 40 is 5 along the first leg, and
// 0.5 is 20, the first leg of 10 and 10 up the second. Values outside 0 to 1 stay on the ends.
TEST(TweenPathShape, LinearPathIsWalkedByLength) {
    TweenPath path({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, PathType::Linear, 4);
    EXPECT_DOUBLE_EQ(path.Length(), 40);
    ExpectNear(path.PointAt(0.125), {5, 0, 0});
    ExpectNear(path.PointAt(0.5), {10, 10, 0});
    ExpectNear(path.PointAt(1), {10, 30, 0});
    ExpectNear(path.PointAt(-1), {0, 0, 0});
    ExpectNear(path.PointAt(2), {10, 30, 0});
}

TEST(TweenPathShape, CatmullRomPassesThroughEveryPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {50, 50, 0}, {100, 0, 0}};
    TweenPath path(points, PathType::CatmullRom, 10);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        ExpectNear(path.SegmentPoint(i, 0), points[i]);
        ExpectNear(path.SegmentPoint(i, 1), points[i + 1]);
    }
    EXPECT_GT(path.Length(), 2 * std::hypot(50, 50)) << "curves are longer than the chords";
    // Symmetric: half the length lands on the middle point.
    ExpectNear(path.PointAt(0.5), {50, 50, 0});
    // A single point is a valid path: its length is 0 and progress does not move it.
    TweenPath still({{4, 4, 4}}, PathType::CatmullRom);
    EXPECT_EQ(still.Length(), 0);
    ExpectNear(still.PointAt(0.7), {4, 4, 4});
}

TEST_F(TransformTweensTest, PathTweenFollowsThePathFromTheCurrentPosition) {
    t.SetLocalPosition({0, 0, 0});
    // The list leaves out the starting point; the tween puts the current position in front of it.
    // The result is a symmetric arch, so half the time lands on the middle point.
    Path(t, {{50, 50, 0}, {100, 0, 0}}, 1).SetEase(Ease::Linear);
    loop.RunFrames(30);
    ExpectNear(t.LocalPosition(), {50, 50, 0});
    loop.RunFrames(30);
    EXPECT_EQ(t.LocalPosition(), (Vector3{100, 0, 0}));
}

TEST_F(TransformTweensTest, WorldPathUnderAMovedParent) {
    Object& parent = Object::Create("Parent");
    parent.GetTransform().SetLocalPosition({1000, 0, 0});
    box.SetParent(&parent, false);
    t.SetLocalPosition({0, 0, 0});
    // The point is in world space while the parent sits at x = 1000. Read as local, it would pull
    // the box to world x 1500 at half time; here the local x stays 0.
    Path(t, {{1000, 100, 0}}, 0.5, {.type = PathType::Linear, .space = PathSpace::World})
        .SetEase(Ease::Linear);
    loop.RunFrames(15);
    ExpectNear(t.Position(), {1000, 50, 0});
    ExpectNear(t.LocalPosition(), {0, 50, 0});
}

}  // namespace
}  // namespace tweentest
