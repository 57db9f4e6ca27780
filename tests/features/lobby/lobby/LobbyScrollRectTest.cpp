// The lobby's scroll view on a manual clock: the rubber band and its spring back, inertia,
// hard edges by drag, wheel and inertia, a small content, the wheel on a one-axis view,
// the bounds measured only at their moments, the tweened scrolls and the notch inset.

#include "features/lobby/lobby/LobbyScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/config/Device.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace lobbyscrollrecttest {
namespace {

using features::lobby::LobbyScrollRect;
using platform::engine::Object;
using platform::engine::Vector2;
using platform::ui::EnsureRect;
using MovementType = LobbyScrollRect::MovementType;

// Length of one frame in seconds, used to turn counted frames into time. The result is right only
// while RunFrame steps the clock by the same amount.
constexpr double kFrame = 1.0 / 60;

// Each test gets its own canvas, event system and loop. A test builds a view with MakeHorizontal,
// sends pointer or wheel input through events, lets loop advance the manual clock, then reads the
// content's x. The content hangs from its left edge, so x is 0 at the left end and turns negative
// as the view scrolls right: a 2000 content in a 1000 view ranges from 0 down to -1000.
class LobbyScrollRectTest : public ::testing::Test {
protected:
    LobbyScrollRectTest() {
        // Screen state is static and outlives the fixture, so it is reset here and again in the
        // destructor. Otherwise the cutouts set by the notch case would reach whichever test runs
        // next.
        platform::ui::Screen::Reset();
        canvas = &Object::Create("Canvas");
        canvas->AddComponent<platform::ui::Canvas>();
    }
    ~LobbyScrollRectTest() override { platform::ui::Screen::Reset(); }

    // The size is added to the span between the anchors. Equal anchors make it the plain size,
    // while the content, anchored from {0, 0} to {0, 1} with a height of 0, takes its parent's
    // full height. The anchored position starts at zero.
    Object& MakeRect(const char* name, Object& parent, Vector2 size, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 pivot) {
        Object& o = Object::Create(name, &parent);
        auto& rt = EnsureRect(o);
        rt.SetPivot(pivot);
        rt.SetPlacement(anchorMin, anchorMax, {}, size);
        return o;
    }

    // A 1000 x 400 view at the screen centre over a content of the given width starting at
    // its left edge; measured by the first frame's layout.
    LobbyScrollRect& MakeHorizontal(double contentWidth = 2000) {
        Object& view = MakeRect("View", *canvas, {1000, 400}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5});
        view.AddComponent<platform::ui::Image>();
        auto& scroll = view.AddComponent<LobbyScrollRect>();
        Object& content = MakeRect("Content", view, {contentWidth, 0}, {0, 0}, {0, 1}, {0, 0.5});
        scroll.SetContent(&EnsureRect(content));
        scroll.SetVertical(false);
        loop.RunFrame();
        return scroll;
    }

    static Vector2 ContentPosition(LobbyScrollRect& s) { return s.Content()->AnchoredPosition(); }

    platform::engine::ManualClock clock;
    // Takes the clock on construction, so clock has to stay declared above it.
    platform::engine::Loop loop{clock};
    platform::ui::EventSystem& events =
        Object::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
    Object* canvas = nullptr;
};

TEST_F(LobbyScrollRectTest, EdgesStretchAndSpringBackOrHold) {
    struct Case {
        MovementType type;
        // Content x right after Drag returns, before another frame runs. For Elastic the overshoot
        // of 100 in a 1000 view gives the 1.055: 1 - 1/1.055 = 0.05213, times 1000 is 52.13.
        double whileDragged;
        // Content x after the spring has had two seconds. Unrestricted knows no edge to return to,
        // so it keeps its 100.
        double rest;
    };
    // 100 past the edge of a 1000-wide view shows as 52.13.
    const Case cases[] = {{MovementType::Elastic, (1 - 1 / 1.055) * 1000, 0},
                          {MovementType::Clamped, 0, 0},
                          {MovementType::Unrestricted, 100, 100}};
    for (const auto& c : cases) {
        LobbyScrollRect& scroll = MakeHorizontal();
        scroll.SetMovementType(c.type);
        // With inertia the drag's speed would carry the content on after the release, and the
        // unrestricted case would not rest at exactly 100.
        scroll.inertia = false;
        // The pointer moves 100 to the right while the content already stands at its left edge, so
        // the whole distance is overshoot.
        ASSERT_TRUE(events.Drag({960, 540}, {1060, 540}, 5));
        EXPECT_NEAR(ContentPosition(scroll).x, c.whileDragged, 1e-9) << int(c.type);
        EXPECT_NEAR(scroll.CurrentAnchoredPosition().x, c.whileDragged, 1e-9);
        // About three frames: enough for the spring to start, too few for it to arrive, so x must
        // lie strictly between 0 and 52.13.
        loop.RunFor(0.05);
        if (c.type == MovementType::Elastic) {
            const double x = ContentPosition(scroll).x;
            EXPECT_GT(x, 0) << "springs back without passing the edge";
            EXPECT_LT(x, c.whileDragged);
        }
        loop.RunFor(2);
        EXPECT_NEAR(ContentPosition(scroll).x, c.rest, 0.001) << int(c.type);
        // Compared exactly: the speed has to be set to zero at the end, not merely shrink towards
        // it.
        EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));
        // The next case puts its view at the same place, so this one must go first or two views
        // would lie under the pointer.
        Object::DestroyImmediate(scroll.GetObject());
    }
    // The result keeps the sign of the overshoot, so one formula serves both edges.
    EXPECT_NEAR(LobbyScrollRect::RubberDelta(-100, 1000), -52.1327, 1e-4);
    EXPECT_NEAR(LobbyScrollRect::RubberDelta(0, 1000), 0, 1e-12);
}

TEST_F(LobbyScrollRectTest, InertiaFromAThousandUnitsASecondStopsAfterAboutThreeAndAHalfSeconds) {
    // The wide content and the unrestricted type keep edges out of the run, so the speed falls
    // through inertia alone.
    LobbyScrollRect& scroll = MakeHorizontal(100000);
    scroll.SetMovementType(MovementType::Unrestricted);
    scroll.SetVelocity({-1000, 0});
    int frames = 0;
    // The cap ends the loop if the speed never becomes exactly zero; 1000 frames are about 16.7
    // seconds, which then fails the time check below.
    while (scroll.Velocity().x != 0 && frames < 1000) {
        loop.RunFrame();
        ++frames;
    }
    // The tolerance admits roughly 204 to 210 frames. Slowing at a constant rate from 1000 over
    // 3.45 seconds would cover 1725 units; the 490 expected next means that the speed drops
    // steeply at first and then tails off.
    EXPECT_NEAR(frames * kFrame, 3.45, 0.05);
    EXPECT_NEAR(ContentPosition(scroll).x, -490, 5);
}

TEST_F(LobbyScrollRectTest, ClampedContentNeverPassesAnEdge) {
    LobbyScrollRect& scroll = MakeHorizontal();
    scroll.SetMovementType(MovementType::Clamped);
    scroll.scrollSensitivity = 100;
    std::vector<double> seen;
    // Recording x at each notification catches a position that passes an edge for a moment and is
    // corrected later, which a look at the end state would miss.
    scroll.onValueChanged.Subscribe([&](Vector2) { seen.push_back(ContentPosition(scroll).x); });
    events.Scroll({960, 540}, {0, 3});  // 300 to the left
    EXPECT_DOUBLE_EQ(ContentPosition(scroll).x, -300);
    // Ten notches the other way are worth 1000, which would take x from -300 to 700.
    events.Scroll({960, 540}, {0, -10});
    EXPECT_DOUBLE_EQ(ContentPosition(scroll).x, 0) << "held at the left edge";
    // This drag of 760 to the left stays inside the range; the 860 of the next one would lead to
    // -1620, well past the limit of -1000.
    ASSERT_TRUE(events.Drag({960, 540}, {200, 540}, 4));
    ASSERT_TRUE(events.Drag({960, 540}, {100, 540}, 2));  // flung past the right edge
    loop.RunFor(2);
    // Added by hand, so that the resting position is checked even if no notification came for it.
    seen.push_back(ContentPosition(scroll).x);
    for (double x : seen) {
        EXPECT_GE(x, -1000 - 1e-9);
        EXPECT_LE(x, 1e-9);
    }
    EXPECT_NEAR(ContentPosition(scroll).x, -1000, 1e-9);
}

TEST_F(LobbyScrollRectTest, WheelOnAOneAxisViewAndTheGesturesSlowerSpring) {
    LobbyScrollRect& scroll = MakeHorizontal();
    scroll.scrollSensitivity = 10;
    events.Scroll({960, 540}, {0, 3});
    EXPECT_DOUBLE_EQ(ContentPosition(scroll).x, -30) << "a vertical wheel scrolls sideways";
    // The horizontal 5 beats the vertical 1 and moves the content by 5 * 10 to the right: -30 + 50
    // = 20, already past the left edge.
    events.Scroll({960, 540}, {5, 1});
    EXPECT_DOUBLE_EQ(ContentPosition(scroll).x, 20) << "the larger component wins";

    // Past the edge, one frame of spring: three times the smooth time during a gesture.
    LobbyScrollRect& other = MakeHorizontal();
    other.scrollSensitivity = 10;
    // Both views cover the same spot, so the first is removed before the wheel turns there. The
    // reference scroll must not be used from here on.
    Object::DestroyImmediate(scroll.GetObject());
    events.Scroll({960, 540}, {2, 0});  // 20 past the left edge
    loop.RunFrame();
    // Copied now because the view is destroyed on the next line.
    const double plain = ContentPosition(other).x;
    Object::DestroyImmediate(other.GetObject());
    LobbyScrollRect& third = MakeHorizontal();
    third.scrollSensitivity = 10;
    // The last argument marks the wheel as part of a gesture; sensitivity and distance match the
    // run above, so the spring's speed is the one difference.
    events.Scroll({960, 540}, {2, 0}, true);
    loop.RunFrame();
    EXPECT_GT(ContentPosition(third).x, plain) << "springs back more slowly";
    // Shows that the plain spring moved at all within its one frame.
    EXPECT_LT(plain, 20);
}

TEST_F(LobbyScrollRectTest, NormalizedPositionAndASmallContent) {
    LobbyScrollRect& scroll = MakeHorizontal();
    EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 0);
    // Normalized positions run over the hidden width, 2000 - 1000 = 1000, so 1 stands for x =
    // -1000 and 0.25 for -250.
    scroll.SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(ContentPosition(scroll).x, -1000, 1e-9);
    EXPECT_NEAR(scroll.CurrentAnchoredPosition().x, -1000, 1e-9);
    scroll.SetNormalizedPosition({0.25, 0});
    EXPECT_NEAR(ContentPosition(scroll).x, -250, 1e-9);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.25, 1e-12);

    LobbyScrollRect& small = MakeHorizontal(300);
    EXPECT_EQ(small.HorizontalNormalizedPosition(), 0) << "a small content fills the view";
    EXPECT_EQ(small.CalculateOffset({0, 0}), (Vector2{0, 0}));
    // CalculateOffset returns the correction for a planned move: 50 to the left would leave the
    // content at -50, so it answers +50.
    EXPECT_EQ(small.CalculateOffset({-50, 0}).x, 50) << "kept inside";
}

TEST_F(LobbyScrollRectTest, ContentExtentIsMeasuredOnlyAtItsMoments) {
    LobbyScrollRect& scroll = MakeHorizontal();
    EXPECT_DOUBLE_EQ(scroll.ContentBounds().Size().x, 2000);
    scroll.Content()->SetSizeDelta({3000, 0});  // grows without a layout pass
    loop.RunFrame();
    EXPECT_DOUBLE_EQ(scroll.ContentBounds().Size().x, 2000) << "at rest nothing is measured";
    // Code that resizes the content without a layout pass needs this call, or the edges stay where
    // the old width put them.
    scroll.ForceUpdate();
    EXPECT_DOUBLE_EQ(scroll.ContentBounds().Size().x, 3000);
}

TEST_F(LobbyScrollRectTest, TweenedScrollsReachTheirTargetAndStopAtTheEdges) {
    LobbyScrollRect& scroll = MakeHorizontal();
    scroll.ScrollToNormalizedPosition({0.5, 0}, 0.5, platform::tween::Ease::Linear);
    loop.RunFor(0.25);
    // At 1000 units a second one frame is worth about 16.7, so the tolerance of 20 forgives a
    // single frame.
    EXPECT_NEAR(ContentPosition(scroll).x, -250, 20);
    loop.RunFor(0.5);
    EXPECT_NEAR(ContentPosition(scroll).x, -500, 1e-6);

    bool done = false;
    // The target lies 500 beyond the right edge at -1000. The check comes at 0.8 of the full
    // second, so done can only have been set by the early completion.
    scroll.ScrollToAnchoredPosition({-1500, 0}, 1, platform::tween::Ease::Linear,
                                    [&] { done = true; });
    loop.RunFor(0.8);  // the edge comes at two thirds of the way
    EXPECT_TRUE(done) << "completed at once on reaching the right edge";
    EXPECT_NEAR(ContentPosition(scroll).x, -1000, 1e-6);

    scroll.ScrollToLeft(0.2, platform::tween::Ease::OutQuad);
    loop.RunFor(0.5);
    EXPECT_NEAR(ContentPosition(scroll).x, 0, 1e-6);
}

TEST_F(LobbyScrollRectTest, ScrollToChildNeverGivesAPositiveHorizontalTarget) {
    LobbyScrollRect& scroll = MakeHorizontal();
    Object& content = scroll.Content()->GetObject();
    struct Case {
        double childX;
        // Names the side of the child that is lined up with the same side of the view.
        platform::ui::TextAnchor anchor;
        double target;
    };
    // A 100-wide child whose left edge is childX from the content's left edge.
    const Case cases[] = {
        {600, platform::ui::TextAnchor::MiddleLeft, -600},  // its left edge at the view's left
        {50, platform::ui::TextAnchor::MiddleLeft, -50},
        {10, platform::ui::TextAnchor::MiddleRight, 0},  // would be positive: limited to 0
    };
    for (const Case& c : cases) {
        Object& child = MakeRect("Child", content, {100, 100}, {0, 0.5}, {0, 0.5}, {0.5, 0.5});
        // The pivot is the child's centre, so half its width is added: a left edge at 600 puts the
        // centre at 650. In the MiddleRight case the child's right edge is at 110, and reaching
        // the view's right edge at 1000 would need x = 890, hence the limit.
        EnsureRect(child).SetAnchoredPosition({c.childX + 50, 0});
        scroll.ScrollToChild(&EnsureRect(child), 0.1, platform::tween::Ease::Linear, c.anchor);
        loop.RunFor(0.3);
        EXPECT_NEAR(ContentPosition(scroll).x, c.target, 1e-6) << c.childX;
        Object::DestroyImmediate(child);
        // Each case has to start from x = 0 again; the duration of 0 still gets a few frames to
        // take effect.
        scroll.ScrollToLeft(0, platform::tween::Ease::Linear);
        loop.RunFor(0.1);
    }
    scroll.ScrollToChild(nullptr, 0.1, platform::tween::Ease::Linear,
                         platform::ui::TextAnchor::MiddleLeft);  // nothing
}

TEST_F(LobbyScrollRectTest, NotchInsetsTheHorizontalGroup) {
    struct Case {
        bool notch;
        double paddingLeft;
    };
    for (const Case& c : {Case{true, 40}, Case{false, 12}}) {
        // Set before Device is created, so the component cannot start out with the previous case's
        // screen.
        platform::ui::Screen::SetCutouts(c.notch ? std::vector<platform::ui::Rect>{{0, 0, 80, 20}}
                                                 : std::vector<platform::ui::Rect>{});
        Object& root = Object::Create("App");
        root.AddComponent<core::app::Device>();
        LobbyScrollRect& scroll = MakeHorizontal();
        auto& group =
            scroll.Content()->GetObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
        // The group's own padding, given before UpdateLayout runs; without a cutout it has to come
        // through unchanged.
        group.SetPadding({.left = 12});
        scroll.horizontalLayout = &group;
        scroll.UpdateLayout();
        EXPECT_DOUBLE_EQ(group.Padding().left, c.paddingLeft) << c.notch;
        Object::DestroyImmediate(scroll.GetObject());
        // Removed together with the view, so that two Device components never exist side by side.
        Object::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace lobbyscrollrecttest
