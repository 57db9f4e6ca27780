/*
 * Drives the pack cutter with scripted pointer paths and checks which swipes count as cuts, what a
 * cut leaves behind, when the pack opens and how the cut line is drawn. Pointer input goes through
 * the rig's event system with one frame per step, and results come back through the rig's cut and
 * open counters and the objects under the pack. Where the exact order of steps matters, tests
 * bypass the pointer and call the cutter or the line directly. Time moves only when the loop is
 * run, so the waits in seconds are exact choices and not real delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterPackRig.h"
#include "core/CoreTestSupport.h"
#include "features/collection/symbols/BoosterCutter.h"
#include "features/collection/symbols/LineVisualizer.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/SpriteCutter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/SpriteClip.h"

namespace boostercuttertest {
namespace {

using boosterrig::PackRig;
using boosterrig::PointerStep;
using platform::device::BodyType;
using platform::device::PhysicsBody;
using platform::device::RuntimePlatform;
using platform::engine::Object;
using platform::engine::Vector2;
namespace Symbols = features::collection::Symbols;
using A = PointerStep::Action;

// Publishes FixedUpdate so that a test can take physics steps one at a time, without a frame of
// the loop adding steps of its own.
class TestCutter : public Symbols::BoosterCutter {
public:
    using BoosterCutter::FixedUpdate;
    // Has the signature of PackRig::MakeCutter, a plain function pointer that returns the base
    // type. A test that needs the derived type therefore casts rig.cutter back.
    static BoosterCutter& Make(Object& on) { return on.AddComponent<TestCutter>(); }
};

class BoosterCutterTest : public ::testing::Test {
protected:
    // Declared before the loop, which is constructed from it.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    coretest::DeviceOverride device;

    // Runs for each test, as gtest builds a new fixture every time, so random draws repeat
    // whichever tests ran before.
    BoosterCutterTest() { platform::engine::Random::Seed(7); }

    Object& Root() { return loop.Scenes().ActiveScene().CreateObject("BoosterOpen"); }
};

// A cut needs a path that enters the pack from outside and leaves it again. The pack spans x from
// -1 to 1 and y from -1.4 to 1.4, so "top" and "middle" lie on it, while "above", "right" and
// "left" lie off it. In the third case the way out from "middle" does not count because it began
// on the pack; only left, top, right does, which gives 1.
TEST_F(BoosterCutterTest, SwipesCutByThePlatformsRules) {
    const Vector2 above{0.6, 1.7};
    const Vector2 top{0.6, 1.3};
    const Vector2 right{1.3, 0.8};
    const Vector2 middle{0, 0};
    const Vector2 left{-1.5, 0};
    struct Case {
        const char* name;
        RuntimePlatform platform;
        std::vector<PointerStep> path;
        int cuts;
    } cases[] = {
        {"pointer: starting on the pack is denied",
         RuntimePlatform::LinuxEditor,
         {{A::Move, middle}, {A::Move, right}},
         0},
        {"pointer: crossing the pack cuts once",
         RuntimePlatform::LinuxEditor,
         {{A::Move, above}, {A::Move, top}, {A::Move, right}},
         1},
        {"pointer: on the pack first, out, then across",
         RuntimePlatform::LinuxEditor,
         {{A::Move, middle}, {A::Move, left}, {A::Move, top}, {A::Move, right}},
         1},
        {"pointer: leaving and re-entering cuts again",
         RuntimePlatform::LinuxEditor,
         {{A::Move, above}, {A::Move, top}, {A::Move, right}, {A::Move, middle}, {A::Move, left}},
         2},
        {"pointer: ending inside does not cut",
         RuntimePlatform::LinuxEditor,
         {{A::Move, above}, {A::Move, top}, {A::Move, middle}},
         0},
        {"touch: a press on the pack is denied",
         RuntimePlatform::Android,
         {{A::Down, middle}, {A::Move, right}, {A::Move, top}, {A::Move, above}},
         0},
        {"touch: a held swipe across cuts once",
         RuntimePlatform::IPhonePlayer,
         {{A::Down, above}, {A::Move, top}, {A::Move, right}, {A::Up, right}},
         1},
        {"touch: moving without a press does nothing",
         RuntimePlatform::Android,
         {{A::Move, above}, {A::Move, top}, {A::Move, right}},
         0},
        {"touch: lifting inside clears the contact",
         RuntimePlatform::Android,
         {{A::Down, above}, {A::Move, top}, {A::Up, middle}, {A::Move, right}},
         0},
        {"touch: leaving and re-entering while held cuts again",
         RuntimePlatform::Android,
         {{A::Down, above},
          {A::Move, top},
          {A::Move, right},
          {A::Move, middle},
          {A::Move, left},
          {A::Up, left}},
         2},
    };
    // The platform is set before the rig is built, and each case gets its own root, so counters
    // and pieces start from zero. The frame after Destroy lets the old rig go before the next one
    // appears.
    for (const auto& c : cases) {
        device.SetPlatform(c.platform);
        Object& root = Root();
        PackRig rig(root);
        rig.Play(loop, c.path);
        EXPECT_EQ(rig.cuts, c.cuts) << c.name;
        EXPECT_EQ(rig.Pieces(), static_cast<std::size_t>(c.cuts)) << c.name;
        Object::Destroy(root);
        loop.RunFrame();
    }
}

// The swipe runs from (0.6, 1.3) to (1.3, 0.8) and so crosses the right edge, x = 1, at about y =
// 1.01. The top right sensor at (0.85, 1.25) lies on the far side of that line, together with the
// probe point (0.95, 1.35) used below.
TEST_F(BoosterCutterTest, ACutThrowsTheCornerAndTheSensorUncoveredTwiceOpensThePack) {
    device.SetPlatform(RuntimePlatform::LinuxEditor);
    PackRig rig(Root());
    loop.RunFrame();
    rig.Play(loop, boosterrig::CornerSwipe());
    ASSERT_EQ(rig.Pieces(), 1u);
    const Object* piece = nullptr;
    // Keeps the last child of that name, which is the only one after the assertion above.
    for (const Object* child : rig.pack->Children()) {
        piece = child->Name() == "Pack piece" ? child : piece;
    }
    const auto* body = platform::device::SpriteCutter::LiveBody(*piece);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Type(), BodyType::Dynamic);
    EXPECT_GT(body->Velocity().y, 0) << "thrown upwards";
    const auto* keptClip = rig.picture->GetComponent<platform::ui::SpriteClip>();
    const auto* pieceClip = piece->GetComponent<platform::ui::SpriteClip>();
    ASSERT_TRUE(keptClip && pieceClip);
    // The two clips have to split the picture: the centre stays with the pack, and the corner
    // point belongs to the piece alone.
    EXPECT_TRUE(keptClip->Contains({0, 0}));
    EXPECT_FALSE(keptClip->Contains({0.95, 1.35}));
    EXPECT_TRUE(pieceClip->Contains({0.95, 1.35}));
    EXPECT_EQ(platform::device::SpriteCutter::LiveBody(*rig.picture)->Type(), BodyType::Static);
    EXPECT_TRUE(loop.Scenes().ActiveScene().IsLoaded());
    // Leaves time for the piece to fall clear of its sensor, for the pack to open and for it to
    // slide off.
    loop.RunFor(2);
    EXPECT_EQ(rig.opened, 1) << "the corner fell away from its sensor";
    EXPECT_TRUE(rig.cutter->IsOpen());
    EXPECT_LT(rig.pack->GetTransform().LocalPosition().y, -900) << "the pack slid away";
}

TEST_F(BoosterCutterTest, OnlyTwoUncoveredStepsInARowOpenThePack) {
    TestCutter* made = nullptr;
    PackRig rig(Root(), &TestCutter::Make);
    made = dynamic_cast<TestCutter*>(rig.cutter);
    ASSERT_NE(made, nullptr);
    auto& cutter = *made;
    // Reaches 1.2 to each side and 1.6 up and down, so it covers all four sensors. With the
    // picture switched off below, this object alone decides whether they are covered.
    Object& cover = boosterrig::AddRect(*rig.unboxing, "Cover", {0, 0}, {2.4, 3.2});
    cover.AddComponent<platform::device::RectBody>();
    loop.RunFrame();
    rig.picture->SetActive(false);
    // A covered step sets the count back to 0, so the lone uncovered step in row two opens
    // nothing. Two in a row, 1 then 2, open the pack. The last row shows that covering the sensors
    // afterwards neither closes it nor touches the count.
    struct Step {
        bool covered;
        int uncoveredFor;
        bool open;
    } steps[] = {
        {true, 0, false},  {false, 1, false}, {true, 0, false},
        {false, 1, false}, {false, 2, true},  {true, 2, true},
    };
    for (const auto& step : steps) {
        cover.SetActive(step.covered);
        cutter.FixedUpdate();
        EXPECT_EQ(cutter.UncoveredFor(), step.uncoveredFor);
        EXPECT_EQ(cutter.IsOpen(), step.open);
    }
    EXPECT_EQ(rig.opened, 1);
}

// The line at y = 1.25 runs through the centres of both upper sensors. With the picture inactive
// they are what is left to hit, so nothing can be sliced, yet one line must appear under the
// unboxing object.
TEST_F(BoosterCutterTest, ACutAcrossOnlyBodiesWithoutAPictureStillDrawsItsLine) {
    PackRig rig(Root());
    loop.RunFrame();
    rig.picture->SetActive(false);
    rig.cutter->LinecastCut({-2, 1.25}, {2, 1.25});
    rig.cutter->RenderCutSlice({-2, 1.25}, {2, 1.25});
    EXPECT_EQ(rig.Pieces(), 0u);
    const auto lines = rig.unboxing->GetComponentsInChildren<Symbols::LineVisualizer>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetObject().Parent(), rig.unboxing);
}

// With 4 positions the line advances a quarter of the way per point: from (0, 0) to (4, 8) that is
// (1, 2) each, so the last point is (3, 6). The z of 3 comes from the object's own position.
TEST_F(BoosterCutterTest, TheCutLineStopsOneStepShortOfTheEndAndFadesInHalfASecond) {
    Object& root = Root();
    Object& object = boosterrig::AddRect(root, "Line", {0, 0}, {1, 1});
    object.GetTransform().SetLocalPosition({0, 0, 3});
    auto& visualizer = object.AddComponent<Symbols::LineVisualizer>();
    auto& line = object.AddComponent<platform::ui::LineRenderer>(4);
    // Start and end colours differ on purpose, so the checks below can tell that the faded end
    // takes its red, green and blue from the start.
    line.SetColors({1, 0.5, 0.25, 1}, {0, 0, 0, 1});
    visualizer.lineRenderer = &line;
    visualizer.Visualize({0, 0}, {4, 8});
    const platform::engine::Vector3 expected[] = {{0, 0, 3}, {1, 2, 3}, {2, 4, 3}, {3, 6, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(line.GetPosition(i).x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(line.GetPosition(i).y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(line.GetPosition(i).z, expected[i].z, 1e-9) << i;
    }
    // Tells whether the object still exists. After the second wait the visualizer and line
    // references may dangle, so only this handle is read.
    const platform::engine::Ref<Object> held(&object);
    // Half of the half-second fade, hence an opacity near 0.5, with some room for the length of a
    // frame. The next 0.4 s bring the total to 0.65 s, past the end of the fade.
    loop.RunFor(0.25);
    EXPECT_NEAR(visualizer.Opacity(), 0.5, 0.05);
    EXPECT_NEAR(line.EndColor().a, visualizer.Opacity(), 1e-9);
    EXPECT_EQ(line.EndColor().r, 1) << "the start colour's red, green and blue";
    EXPECT_EQ(line.EndColor().g, 0.5);
    loop.RunFor(0.4);
    EXPECT_EQ(held.Get(), nullptr) << "destroyed once faded";
}

}  // namespace
}  // namespace boostercuttertest
