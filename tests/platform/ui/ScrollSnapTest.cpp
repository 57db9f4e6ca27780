/*
 * Drives a pager that sits beside a ScrollRect on the same view and slides its content to whole
 * pages. Direct calls and released drags both choose a page; the page number and the PageChanged
 * event change at once, and the content follows over the next frames. So the tests check the page
 * first, run the loop for longer than the transition, and then check the position. Page i rests at
 * a content x of -400 x i.
 */
#include "UiFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"

namespace uitest {
namespace {

// Three 400-wide pages side by side behind a 400 x 300 view at the screen centre.
class ScrollSnapTest : public UiTest {
protected:
    EventSystem& events = Object::Create("EventSystem").AddComponent<EventSystem>();
    Object& canvas = MakeCanvas("Canvas");
    Object& view = MakeImage("View", canvas, {400, 300});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    Object& content = MakeRect("Content", view, {1200, 0}, {}, {0, 0}, {0, 1}, {0, 0.5});
    std::vector<int> changes;
    // The lambda uses view, scroll, content and changes, so this member has to stay declared after
    // them.
    ScrollSnap& pager = [this]() -> ScrollSnap& {
        scroll.SetContent(&RT(content));
        scroll.SetVertical(false);
        for (int i = 0; i < 3; ++i) {
            MakeImage("Page" + std::to_string(i), content, {400, 300}, {i * 400.0, 0});
            RT(*content.Find("Page" + std::to_string(i))).SetPivot({0, 0.5});
            // Anchored and pivoted at the left middle, a page's x of 0, 400 or 800 is the distance
            // of its left edge from the content's left edge.
            RT(*content.Find("Page" + std::to_string(i))).SetAnchors({0, 0.5}, {0, 0.5});
        }
        auto& p = view.AddComponent<ScrollSnap>();
        p.PageChanged.Subscribe([this](int page) { changes.push_back(page); });
        return p;
    }();

    double ContentX() { return RT(content).AnchoredPosition().x; }
};

TEST_F(ScrollSnapTest, PagesAreTheContentsChildren) {
    EXPECT_EQ(pager.PageCount(), 3);
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_EQ(pager.PagePosition(0).x, 0);
    EXPECT_EQ(pager.PagePosition(1).x, -400);
    EXPECT_EQ(pager.PagePosition(2).x, -800);
    // An inactive child no longer counts as a page.
    content.Find("Page2")->SetActive(false);
    EXPECT_EQ(pager.PageCount(), 2);
}

TEST_F(ScrollSnapTest, GoToPageSlidesOverTheTransitionAndRaisesOnce) {
    pager.GoToPage(2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_TRUE(pager.IsMoving());
    // Half of the 0.25 s transition; the 0.2 s further down then carries it past the end, where
    // the position must be exact.
    loop.RunFor(0.125);
    EXPECT_LT(ContentX(), -400) << "eased out: more than half way at half time";
    EXPECT_GT(ContentX(), -800);
    loop.RunFor(0.2);
    EXPECT_EQ(ContentX(), -800);
    EXPECT_FALSE(pager.IsMoving());

    // Page 7 becomes page 2, which is already current, so no second event is raised; the list
    // below holds just 2 and 0.
    pager.GoToPage(7, false);
    EXPECT_EQ(ContentX(), -800) << "clamped to the last page";
    pager.GoToPage(0, false);
    EXPECT_EQ(ContentX(), 0) << "jumps at once";
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(ScrollSnapTest, SwipeMovesOnePageAndShortDragsSnapBack) {
    // The swipe picks the neighbouring page although 150 is less than half of the 400 page width.
    ASSERT_TRUE(events.Drag({1000, 540}, {850, 540}, 5));  // 150 to the left
    EXPECT_EQ(pager.CurrentPage(), 1);
    loop.RunFor(0.3);
    EXPECT_EQ(ContentX(), -400);
    EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0})) << "the pager stops the fling";

    // At 30 the nearest page is still the current one, so the content slides back and no event is
    // raised.
    ASSERT_TRUE(events.Drag({1000, 540}, {970, 540}, 3));  // 30: below the threshold
    loop.RunFor(0.3);
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(ContentX(), -400);

    ASSERT_TRUE(events.Drag({900, 540}, {1100, 540}, 5));  // to the right: back one
    loop.RunFor(0.3);
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_EQ(ContentX(), 0);
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));

    // A long drag past the middle of the next page snaps to the nearest one.
    pager.SetSwipeThreshold(1000);
    ASSERT_TRUE(events.Drag({1100, 540}, {800, 540}, 5));
    loop.RunFor(0.3);
    EXPECT_EQ(pager.CurrentPage(), 1);
}

}  // namespace
}  // namespace uitest
