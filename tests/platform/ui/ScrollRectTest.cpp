/*
 * Runs ScrollRect with real pointer events and frames: drags and wheel input go through the
 * EventSystem, and inertia, springs and change reports happen as the loop runs frames. The pointer
 * must land on the view, which sits around the screen centre (960, 540), or nothing scrolls.
 * Content position is read as the anchored position: y grows from 0 at the top of a vertical view,
 * x falls from 0 at the left of a horizontal one. Tests that make several views destroy the old
 * one first where both would lie under the pointer.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace uitest {
namespace {

// Members are built in the order written, so the event system and the canvas exist before a test
// makes its view.
class ScrollRectTest : public UiTest {
protected:
    EventSystem& events = Object::Create("EventSystem").AddComponent<EventSystem>();
    Object& canvas = MakeCanvas("Canvas");
    static constexpr double kFrame = 1.0 / 60;

    // A 400 x 400 view at the screen centre over a 1200-high content hanging from its top.
    ScrollRect& MakeVertical(double contentHeight = 1200) {
        Object& view = MakeImage("View", canvas, {400, 400});
        auto& scroll = view.AddComponent<ScrollRect>();
        Object& content =
            MakeRect("Content", view, {0, contentHeight}, {}, {0, 1}, {1, 1}, {0.5, 1});
        scroll.SetContent(&RT(content));
        scroll.SetHorizontal(false);
        return scroll;
    }

    // A 1000 x 400 view over a 2000-wide content starting at its left edge.
    ScrollRect& MakeHorizontal() {
        Object& view = MakeImage("View", canvas, {1000, 400});
        auto& scroll = view.AddComponent<ScrollRect>();
        // Anchored and pivoted at the left, so x runs from 0 at the start to 1000 - 2000 = -1000
        // at the end.
        Object& content = MakeRect("Content", view, {2000, 0}, {}, {0, 0}, {0, 1}, {0, 0.5});
        scroll.SetContent(&RT(content));
        scroll.SetVertical(false);
        return scroll;
    }

    static Vector2 ContentPosition(ScrollRect& s) { return s.Content()->AnchoredPosition(); }
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaDecaysOverFrames) {
    ScrollRect& scroll = MakeVertical();
    // Both ends of the drag lie inside the view, which covers y from 340 to 740.
    ASSERT_TRUE(events.Drag({960, 400}, {960, 700}, 10));  // 30 pixels a frame
    ExpectVector(ContentPosition(scroll), {0, 300}, "content follows the finger");
    // The velocity eased towards 30 / dt by a sixth each frame.
    const double released = 30 / kFrame * (1 - std::pow(5.0 / 6.0, 10));
    EXPECT_NEAR(scroll.Velocity().y, released, 1e-6);
    EXPECT_FALSE(scroll.IsDragging());

    loop.RunFrame();
    // The first frame after release slows the velocity before using it, so the content moves by v1
    // / 60, about 24, and not by the released speed.
    const double v1 = released * std::pow(0.135, kFrame);
    EXPECT_NEAR(scroll.Velocity().y, v1, 1e-6);
    EXPECT_NEAR(ContentPosition(scroll).y, 300 + v1 * kFrame, 1e-6);
    loop.RunFrame();
    EXPECT_LT(scroll.Velocity().y, v1);

    // It runs past the bottom edge (content 1200 in a 400 view: at most 800) and springs back.
    loop.RunFor(5);
    EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));
    EXPECT_NEAR(ContentPosition(scroll).y, 800, 0.01);
}

TEST_F(ScrollRectTest, InertiaFromAThousandUnitsASecondStopsAfterAboutThreeAndAHalfSeconds) {
    // The content is long enough that no edge is met, leaving the decay as the one thing that
    // changes the velocity.
    ScrollRect& scroll = MakeVertical(100000);
    scroll.SetVelocity({0, 1000});
    int frames = 0;
    // The frame limit ends the loop if the velocity never reaches exactly 0; the time check below
    // then fails.
    while (scroll.Velocity().y != 0 && frames < 1000) {
        loop.RunFrame();
        ++frames;
    }
    // The speed falls by 0.135 a second and stops below 1: ln(1000) / -ln(0.135) is about 3.45 s.
    // The distance is close to 1000 / 2, as -ln(0.135) is about 2.
    EXPECT_NEAR(frames * kFrame, 3.45, 0.05);
    EXPECT_NEAR(ContentPosition(scroll).y, 490, 5);
}

TEST_F(ScrollRectTest, ElasticEdgesStretchAndSpringBackClampedOnesHold) {
    struct Case {
        MovementType type;
        double whileDragged;
    };
    // 100 past the edge of a 1000-wide view shows as 52.13.
    const Case cases[] = {{MovementType::Elastic, (1 - 1 / 1.055) * 1000},
                          {MovementType::Clamped, 0},
                          {MovementType::Unrestricted, 100}};
    for (const auto& c : cases) {
        ScrollRect& scroll = MakeHorizontal();
        scroll.SetMovementType(c.type);
        // Without inertia, whatever moves after the release is the spring.
        scroll.SetInertia(false);
        ASSERT_TRUE(events.Drag({960, 540}, {1060, 540}, 5));
        EXPECT_NEAR(ContentPosition(scroll).x, c.whileDragged, 1e-9) << int(c.type);
        loop.RunFor(2);
        // The spring stops within the 0.001 the edge test allows.
        const double rest = c.type == MovementType::Unrestricted ? 100 : 0;
        EXPECT_NEAR(ContentPosition(scroll).x, rest, 0.001) << int(c.type);
        EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));
        // The next round puts its view in the same place, so this one has to be gone before the
        // next drag.
        Object::DestroyImmediate(scroll.GetObject());
    }
    EXPECT_NEAR(ScrollRect::RubberDelta(-100, 1000), -52.1327, 1e-4);
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
    ScrollRect& scroll = MakeVertical();
    std::vector<Vector2> reported;
    scroll.OnValueChanged.Subscribe([&](Vector2 p) { reported.push_back(p); });
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1) << "at the top";
    scroll.SetVerticalNormalizedPosition(0);
    ExpectVector(ContentPosition(scroll), {0, 800}, "bottom");
    // 1 is the top, so 0.25 lies at 800 x (1 - 0.25) = 600.
    scroll.SetNormalizedPosition({0, 0.25});
    ExpectVector(ContentPosition(scroll), {0, 600}, "a quarter up");
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25, 1e-12);

    loop.RunFrame();
    loop.RunFrame();
    // Two moves before the first frame are reported once, with the final value, and the second
    // frame adds nothing because the position did not change.
    ASSERT_EQ(reported.size(), 1u) << "one report for one change";
    EXPECT_NEAR(reported[0].y, 0.25, 1e-12);

    ScrollRect& small = MakeVertical(200);
    // The content bounds are widened to the view's 400, so the sizes are equal and there is
    // nothing to scroll or correct.
    EXPECT_EQ(small.VerticalNormalizedPosition(), 0) << "a small content fills the view";
    EXPECT_EQ(small.CalculateOffset({0, 0}), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, WheelScrollsTheScrollableAxis) {
    ScrollRect& vertical = MakeVertical();
    vertical.SetScrollSensitivity(20);
    vertical.SetMovementType(MovementType::Clamped);
    events.Scroll({960, 540}, {0, -1});
    // The wheel's y is reversed and multiplied by the sensitivity: -1 becomes +20. The next event
    // asks for -100 from there and is held at 0.
    ExpectVector(ContentPosition(vertical), {0, 20}, "wheel down shows what is below");
    events.Scroll({960, 540}, {0, 5});
    ExpectVector(ContentPosition(vertical), {0, 0}, "clamped at the top");
    // Both views cover the pointer position, so the first is removed before the second is
    // scrolled.
    Object::DestroyImmediate(vertical.GetObject());

    ScrollRect& horizontal = MakeHorizontal();
    horizontal.SetScrollSensitivity(10);
    events.Scroll({960, 540}, {0, 3});
    ExpectVector(ContentPosition(horizontal), {-30, 0}, "vertical wheel on a horizontal view");
}

TEST_F(ScrollRectTest, ScrollbarShowsAndSetsThePosition) {
    ScrollRect& scroll = MakeVertical();
    Object& track = MakeImage("Track", canvas, {20, 400}, {220, 0});
    auto& bar = track.AddComponent<Scrollbar>();
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    Object& handle = MakeImage("Handle", track, {0, 0});
    bar.SetHandleRect(&RT(handle));
    // The link works both ways: a frame carries position and size to the bar, while setting the
    // bar's value moves the content at once.
    scroll.SetVerticalScrollbar(&bar);

    scroll.SetVerticalNormalizedPosition(0.5);
    loop.RunFrame();
    EXPECT_NEAR(bar.Size(), 400.0 / 1200.0, 1e-12);
    EXPECT_NEAR(bar.Value(), 0.5, 1e-12);
    // The handle covers a third of the track and value 0.5 leaves half of the free two thirds
    // below it, so it spans 1/3 to 2/3.
    EXPECT_NEAR(RT(handle).AnchorMin().y, 1.0 / 3, 1e-12);
    EXPECT_NEAR(RT(handle).AnchorMax().y, 2.0 / 3, 1e-12);

    bar.SetValue(0);
    ExpectVector(ContentPosition(scroll), {0, 800}, "scrollbar at the bottom");

    // Dragging the handle up by a third of the free track (400 x 2/3) moves a third.
    bar.SetValue(0.5);
    // The drag starts at the track's middle, where the handle is centred at value 0.5. The free
    // track is 266.7 long, so a third of it is 88.9 pixels.
    ASSERT_TRUE(events.Drag({1180, 540}, {1180, 540 + 400.0 * 2 / 3 / 3}, 4));
    EXPECT_NEAR(bar.Value(), 0.5 + 1.0 / 3, 1e-9);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5 + 1.0 / 3, 1e-9);
}

}  // namespace
}  // namespace uitest
