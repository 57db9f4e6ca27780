/*
 * Checks where the scroll helpers place the content of a 400 x 300 view and how they tween it
 * there. MakeView and MakeList build the view, a helper computes a target or starts a tween, and
 * the loop then runs frames, 60 to the second. Results are read as anchored position, as
 * normalized position or as the place of a child in the view. Tests that loop over cases destroy
 * each view before building the next.
 */
#include <functional>
#include <string>
#include <vector>

#include "ExtensionsFixture.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"

namespace foundationtest {
namespace {

namespace em = foundation::ExtensionMethods;
using platform::tween::Ease;
using platform::tween::TweenHandle;
using platform::tween::Tweens;
using platform::ui::ScrollRect;
using platform::ui::TextAnchor;

class ScrollHelpersTest : public SceneTest {
protected:
    Object& canvas = MakeCanvas("Canvas");

    // A 400 x 300 view (half sizes 200 and 150) over a content of the given size, anchors and
    // pivot.
    ScrollRect& MakeView(Vector2 contentSize, Vector2 anchorMin = {0.5, 0.5},
                         Vector2 anchorMax = {0.5, 0.5}, Vector2 pivot = {0.5, 0.5}) {
        Object& view = MakeRect("View", &canvas, {400, 300});
        auto& scroll = view.AddComponent<ScrollRect>();
        Object& content = MakeRect("Content", &view, contentSize, {}, anchorMin, anchorMax, pivot);
        scroll.SetContent(&RT(content));
        return scroll;
    }

    // A vertical list: 1200 high, hanging from the view's top; anchored y runs 0 .. 900.
    ScrollRect& MakeList() {
        // The range is content height less view height: 1200 - 300 = 900. Anchored y grows as the
        // list scrolls down, so 0 shows its top and 900 its bottom.
        ScrollRect& scroll = MakeView({0, 1200}, {0, 1}, {1, 1}, {0.5, 1});
        scroll.SetHorizontal(false);
        return scroll;
    }

    static Vector2 ContentPosition(ScrollRect& s) { return s.Content()->AnchoredPosition(); }

    // The child's pivot in the scroll view's local space.
    static Vector2 InView(ScrollRect& s, Object& child) {
        // Goes through world space, so the measurement does not repeat the anchor and pivot
        // arithmetic it is used to check.
        const Vector3 p = s.GetTransform().InverseTransformPoint(RT(child).Position());
        return {p.x, p.y};
    }
};

TEST_F(ScrollHelpersTest, ChildPositionPutsTheChildAtTheNamedPlaceOfTheView) {
    struct Setup {
        const char* name;
        Vector2 size, anchorMin, anchorMax, pivot;
    };
    const std::vector<Setup> setups{
        {"upper-left anchors", {1200, 1200}, {0, 1}, {0, 1}, {0, 1}},
        {"centred", {1200, 1200}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}},
        {"lower-right anchors", {1200, 1200}, {1, 0}, {1, 0}, {1, 0}},
        {"stretched along the top", {800, 1200}, {0, 1}, {1, 1}, {0.5, 1}},
        {"anchors at a quarter, odd pivot", {1200, 1200}, {0.25, 0.75}, {0.25, 0.75}, {0.3, 0.6}},
    };
    const double offsetX = 15;
    const double offsetY = -25;
    for (const Setup& setup : setups) {
        ScrollRect& s = MakeView(setup.size, setup.anchorMin, setup.anchorMax, setup.pivot);
        Object& cell =
            MakeRect("Cell", &s.Content()->GetObject(), {100, 100}, {250, -330}, {0, 1}, {0, 1});
        // The anchors run row by row from the upper left, so a % 3 is the column and a / 3 the
        // row. For a = 5, x is (2 - 1) * 200 + 15 = 215 and y is (1 - 1) * 150 - 25 = -25: the
        // middle of the right edge plus the offsets.
        for (int a = 0; a <= 8; ++a) {
            const auto anchor = static_cast<TextAnchor>(a);
            const Vector2 target =
                em::GetScrollToChildPosition(s, &RT(cell), anchor, offsetX, offsetY);
            // The content stays where the previous anchor put it, so each target must come out
            // right from a new starting position. Targets are not clamped: in the centred setup
            // the cell is 350 left of the content's centre, so the upper right needs x = 215 + 350
            // = 565, beyond the 400 where scrolling ends.
            s.Content()->SetAnchoredPosition(target);
            const Vector2 place{(a % 3 - 1) * 200.0 + offsetX, (1 - a / 3) * 150.0 + offsetY};
            ExpectNear(InView(s, cell), place,
                       std::string(setup.name) + ", anchor " + std::to_string(a));
        }
        Object::DestroyImmediate(s.GetObject());
    }
}

TEST_F(ScrollHelpersTest, ChildPositionKeepsTheAxesTheViewDoesNotScroll) {
    ScrollRect& s = MakeView({1200, 1200});
    Object& cell = MakeRect("Cell", &s.Content()->GetObject(), {100, 100}, {300, 200});
    s.Content()->SetAnchoredPosition({37, -41});

    // The locked x returns the content's current 37, while y brings the cell, 200 above the
    // content's centre, to the middle of the view, which takes -200.
    s.SetHorizontal(false);
    Vector2 target = em::GetScrollToChildPosition(s, &RT(cell), TextAnchor::MiddleCenter);
    EXPECT_EQ(target.x, 37);
    EXPECT_NEAR(target.y, -200, 1e-9) << "the cell's centre to the view's centre";

    s.SetHorizontal(true);
    s.SetVertical(false);
    target = em::GetScrollToChildPosition(s, &RT(cell), TextAnchor::MiddleCenter);
    EXPECT_NEAR(target.x, -300, 1e-9);
    EXPECT_EQ(target.y, -41);

    // Without a child the result is zero: neither the offsets of 5 nor the current position shows
    // up in it.
    EXPECT_EQ(em::GetScrollToChildPosition(s, nullptr, TextAnchor::MiddleCenter, 5, 5),
              (Vector2{0, 0}));
}

TEST_F(ScrollHelpersTest, AnchoredScrollMovesTheContentOverTheScrollTime) {
    ScrollRect& s = MakeList();
    int completions = 0;
    TweenHandle tween =
        em::ScrollToAnchoredPosition(s, {0, 600}, 1.0, Ease::Linear, [&] { ++completions; });
    ASSERT_TRUE(tween.IsActive());

    loop.RunFrames(30);
    EXPECT_NEAR(ContentPosition(s).y, 300, 1e-6);
    EXPECT_EQ(completions, 0);
    loop.RunFrames(30);
    EXPECT_NEAR(ContentPosition(s).y, 600, 1e-9);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// Both cases cover 2100 units in 60 frames, hence 35 a frame. In the first frame that would pass
// the limit the content is put on the limit, the tween ends and the callback runs, well before the
// full second is over.
TEST_F(ScrollHelpersTest, AnchoredScrollStopsAtTheLimitAndCompletesOnce) {
    struct Case {
        const char* name;
        double start, target, limit;
        int stopFrame;  // the first frame whose step passes the limit
    };
    const std::vector<Case> cases{
        // 35 units a frame: 875 after frame 25, 910 would follow.
        {"past the bottom", 0, 2100, 900, 26},
        // 10 after frame 14, -25 would follow.
        {"past the top", 500, -1600, 0, 15},
    };
    for (const Case& c : cases) {
        ScrollRect& s = MakeList();
        s.Content()->SetAnchoredPosition({0, c.start});
        int completions = 0;
        TweenHandle tween = em::ScrollToAnchoredPosition(s, {0, c.target}, 1.0, Ease::Linear,
                                                         [&] { ++completions; });

        loop.RunFrames(c.stopFrame - 1);
        EXPECT_EQ(completions, 0) << c.name;
        EXPECT_TRUE(tween.IsActive()) << c.name;
        loop.RunFrame();
        EXPECT_EQ(completions, 1) << c.name << ": completed early";
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_NEAR(ContentPosition(s).y, c.limit, 0.01) << c.name;
        // Normalized y runs against anchored y: it is 1 at the top, where anchored y is 0, and 0
        // at the bottom, at 900.
        EXPECT_NEAR(s.VerticalNormalizedPosition(), c.limit == 0 ? 1 : 0, 1e-6) << c.name;

        // Runs beyond the tween's full second, so one that was still alive would show up as a
        // second completion or as moved content.
        loop.RunFor(1.5);
        EXPECT_EQ(completions, 1) << c.name << ": once";
        EXPECT_NEAR(ContentPosition(s).y, c.limit, 0.01) << c.name;
        Object::DestroyImmediate(s.GetObject());
    }
}

TEST_F(ScrollHelpersTest, NormalizedScrollsEaseFromTheCurrentPosition) {
    struct Case {
        const char* name;
        std::function<void(ScrollRect&)> scroll;
        Vector2 target;
    };
    // The lambdas capture by reference, so time and ease are declared before cases and outlive it.
    const auto time = 0.5;
    const auto ease = Ease::InQuad;
    const std::vector<Case> cases{
        {"ScrollToTop", [&](ScrollRect& s) { em::ScrollToTop(s, time, ease); }, {0.3, 1}},
        {"ScrollToBottom", [&](ScrollRect& s) { em::ScrollToBottom(s, time, ease); }, {0.3, 0}},
        {"ScrollToLeft", [&](ScrollRect& s) { em::ScrollToLeft(s, time, ease); }, {0, 0.6}},
        {"ScrollToRight", [&](ScrollRect& s) { em::ScrollToRight(s, time, ease); }, {1, 0.6}},
        {"ScrollToNormalizedPosition",
         [&](ScrollRect& s) {
             em::ScrollToNormalizedPosition(s, {0.9, 0.1}, time, ease);
         },
         {0.9, 0.1}},
    };
    const Vector2 start{0.3, 0.6};
    for (const Case& c : cases) {
        ScrollRect& s = MakeView({1200, 1200});
        s.SetNormalizedPosition(start);
        c.scroll(s);
        loop.RunFrames(15);  // half the time: a quarter of the way with InQuad
        // InQuad squares the progress: 0.5 * 0.5 = 0.25. For ScrollToTop y is then 0.6 + 0.4 *
        // 0.25 = 0.7, while x stays at 0.3.
        ExpectNear(s.NormalizedPosition(), start + (c.target - start) * 0.25,
                   std::string(c.name) + " halfway", 1e-4);
        loop.RunFrames(15);
        ExpectNear(s.NormalizedPosition(), c.target, std::string(c.name) + " at the end", 1e-4);
        EXPECT_FALSE(Tweens::IsTweening(s)) << c.name;
        Object::DestroyImmediate(s.GetObject());
    }
}

TEST_F(ScrollHelpersTest, ScrollToChildScrollsToTheChildPosition) {
    ScrollRect& s = MakeView({1200, 1200});  // anchored x -400 .. 400, y -450 .. 450
    Object& cell = MakeRect("Cell", &s.Content()->GetObject(), {100, 100}, {100, 200});
    int completions = 0;

    em::ScrollToChild(s, nullptr, 0.5, Ease::OutQuad, TextAnchor::MiddleCenter,
                      [&] { ++completions; });
    // The callback is not called for a null child either: the final count of 1 belongs to the
    // second scroll alone.
    EXPECT_FALSE(Tweens::IsTweening(s)) << "no child, no scroll";

    const Vector2 target = em::GetScrollToChildPosition(s, &RT(cell), TextAnchor::UpperLeft, 10, 0);
    em::ScrollToChild(
        s, &RT(cell), 0.5, Ease::OutQuad, TextAnchor::UpperLeft, [&] { ++completions; }, 10, 0);
    loop.RunFor(1);
    ExpectNear(ContentPosition(s), target, "content");
    // x is -200 + 10 and y is 150. The content ends at (-290, -50), inside its range, so no limit
    // cuts the scroll short.
    ExpectNear(InView(s, cell), {-190, 150}, "cell at the upper-left corner, 10 to the right");
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace foundationtest
