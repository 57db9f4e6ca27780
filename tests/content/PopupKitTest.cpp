// The popup frame of the compiled-in popups: its parts where the look puts them, the parts a
// look leaves out, the close button above whatever the popup fills in, and the coloured boxes
// by each anchoring.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/CloseButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"

namespace popupkittest {
namespace {

using content::BoxAnchor;
using content::PopupCloseButton;
using content::PopupFrame;
using content::PopupLook;
using content::PopupTitle;
using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Vector2;
using platform::ui::RectTransform;

// Popups are built under a real canvas in a running scene, then checked through both the returned
// PopupFrame and the object tree, so a pointer in the frame and the part found by its path must
// agree. Further tests vary the look, send ray casts at screen points to see which part takes a
// tap, and measure single boxes against their parent. The screen's state is shared by the whole
// process, so the fixture resets it before and after each test.
class PopupKitTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the canvas object already exists in the loop's
    // active scene when it gets its Canvas and its rect.
    PopupKitTest() {
        platform::ui::Screen::Reset();
        canvas.AddComponent<platform::ui::Canvas>();
        platform::ui::EnsureRect(canvas);
    }
    ~PopupKitTest() override { platform::ui::Screen::Reset(); }

    // Throwing ends the test with the missing path in the message. A helper that returns a
    // reference can't use ASSERT, which needs a void function.
    Object& Part(const std::string& path) const {
        Object* part = canvas.Find(path);
        if (!part) {
            throw std::runtime_error("no part " + path);
        }
        return *part;
    }
    // Neither this nor ColorOf checks for null, so the object passed in must already have the rect
    // or the image.
    static RectTransform& Rect(Object& object) { return *platform::ui::AsRect(object); }
    static Color ColorOf(const Object& object) {
        return object.GetComponent<platform::ui::Image>()->GetColor();
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& canvas = loop.Scenes().ActiveScene().CreateObject("Canvas");
};

TEST_F(PopupKitTest, TheFrameHasItsPartsWhereTheLookPutsThem) {
    std::vector<std::string> beforeFill;
    const PopupFrame frame =
        content::BuildPopup(canvas,
                            {.size = {600, 400},
                             .color = {0.2, 0.3, 0.4, 1},
                             .title = PopupTitle{.slug = "kit.title", .y = 150, .width = 500},
                             .close = PopupCloseButton{.position = {250, 170}}},
                            [&](Object& window) {
                                // The fill runs in the middle of the build: the title is already a
                                // child of the window, the close button is not yet. That is why
                                // the list holds one name although the look asks for both parts.
                                for (Object* child : window.Children()) {
                                    beforeFill.push_back(child->Name());
                                }
                            });
    EXPECT_EQ(beforeFill, std::vector<std::string>{"Title"}) << "the fill finds the title";

    Object& backdrop = Part("Backdrop");
    EXPECT_EQ(frame.backdrop, &backdrop);
    // Anchors at opposite corners of the parent with a size delta of zero make the backdrop
    // exactly as large as the canvas, whatever the screen size.
    EXPECT_EQ(Rect(backdrop).AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(Rect(backdrop).AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(Rect(backdrop).SizeDelta(), (Vector2{0, 0}));
    EXPECT_EQ(ColorOf(backdrop), (Color{0, 0, 0, 0.7}));

    Object& window = Part("Window");
    EXPECT_EQ(frame.window, &window);
    EXPECT_EQ(Rect(window).AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(Rect(window).SizeDelta(), (Vector2{600, 400}));
    EXPECT_EQ(ColorOf(window), (Color{0.2, 0.3, 0.4, 1}));
    // The look says nothing about the exit, so this is the default animation: the window shrinks
    // to nothing in 0.2 seconds.
    auto* exit = window.GetComponent<platform::tween::TweenAnimation>();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Id(), "exit");
    EXPECT_EQ(exit->Settings().kind, platform::tween::TweenAnimationKind::Scale);
    EXPECT_EQ(exit->Settings().to, (platform::engine::Vector3{0, 0, 0}));
    EXPECT_DOUBLE_EQ(exit->Settings().duration, 0.2);
    EXPECT_EQ(exit->Settings().ease, platform::tween::Ease::InBack);
    EXPECT_FALSE(exit->AutoPlay()) << "the close plays it";
    EXPECT_FALSE(exit->AutoKill()) << "a second close plays it again";

    Object& title = Part("Window/Title");
    ASSERT_NE(frame.title, nullptr);
    EXPECT_EQ(&frame.title->GetObject(), &title);
    EXPECT_EQ(frame.title->translationSlug, "kit.title");
    EXPECT_EQ(Rect(title).AnchoredPosition(), (Vector2{0, 150}));
    // The look sets only the title's width. The height follows from the default font size: 34 *
    // 1.5 = 51.
    EXPECT_EQ(Rect(title).SizeDelta(), (Vector2{500, 34 * 1.5}));
    EXPECT_DOUBLE_EQ(title.GetComponent<foundation::SkinableText>()->FontSize(), 34);

    Object& close = Part("Window/CloseButton");
    ASSERT_NE(frame.close, nullptr);
    EXPECT_EQ(close.GetComponent<ui::CloseButton>(), frame.close);
    EXPECT_EQ(Rect(close).AnchoredPosition(), (Vector2{250, 170}));
    // Only the position came from the look; the size, the colour and the click sound are defaults.
    EXPECT_EQ(Rect(close).SizeDelta(), (Vector2{60, 60}));
    EXPECT_EQ(ColorOf(close), (Color{0.55, 0.2, 0.2, 1}));
    EXPECT_TRUE(frame.close->clickSound);
    EXPECT_EQ(close.GetComponent<ui::RayCastTarget>(), nullptr);
}

TEST_F(PopupKitTest, WhatTheLookLeavesOutIsNotBuilt) {
    // The flags say which optional parts the look must yield; the test expects a missing part to
    // be null in the frame and absent from the tree.
    struct Case {
        const char* name;
        PopupLook look;
        bool title;
        bool close;
        bool exit;
    };
    const Case cases[] = {
        {"a bare window", {.size = {300, 200}}, false, false, true},
        {"no exit animation", {.size = {300, 200}, .exitSeconds = 0}, false, false, false},
        {"a title only",
         {.size = {300, 200}, .title = PopupTitle{.slug = "kit.title"}},
         true,
         false,
         true},
        {"a close button only",
         {.size = {300, 200}, .close = PopupCloseButton{}},
         false,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds under a holder of its own, so "Window/Title" can't match a part left by
        // the case before.
        Object& holder = Object::Create("Holder", &canvas);
        const PopupFrame frame = content::BuildPopup(holder, c.look);
        EXPECT_EQ(frame.title != nullptr, c.title);
        EXPECT_EQ(holder.Find("Window/Title") != nullptr, c.title);
        EXPECT_EQ(frame.close != nullptr, c.close);
        EXPECT_EQ(holder.Find("Window/CloseButton") != nullptr, c.close);
        EXPECT_EQ(frame.window->GetComponent<platform::tween::TweenAnimation>() != nullptr, c.exit);
        Object::DestroyImmediate(holder);
    }
}

TEST_F(PopupKitTest, AWindowWithAMarginFillsTheCanvasLessTheMargin) {
    // The margin wins over the size of 300 x 200: the window stretches with its parent and stays
    // 40 inside each edge. On a 1000 x 800 canvas it would be 920 x 720.
    const PopupFrame frame = content::BuildPopup(canvas, {.size = {300, 200}, .margin = 40});
    RectTransform& rect = Rect(*frame.window);
    EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect.OffsetMin(), (Vector2{40, 40}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-40, -40}));
}

TEST_F(PopupKitTest, TheCloseButtonComesAfterTheFillAndTakesTheTapsOnIt) {
    const PopupFrame frame = content::BuildPopup(
        canvas, {.size = {600, 400}, .close = PopupCloseButton{.position = {250, 150}}},
        [](Object& window) {
            // A header image over the whole top of the window, the close button's place too.
            content::AddBox(window, "Header", 0, 150, 600, 100, {0.3, 0.3, 0.3, 1});
        });
    Object& window = *frame.window;
    // Among siblings the last child is drawn on top and is hit first, so being last is what lets
    // the button win over anything the fill adds.
    EXPECT_EQ(&window.Child(window.ChildCount() - 1), &frame.close->GetObject());

    loop.RunFrame();
    // The window is centred, so adding half the screen turns a position in the popup into a screen
    // point, given one canvas unit per pixel. On a 1000 x 800 screen the button at (250, 150) is
    // tapped at (750, 550).
    const Vector2 screenCentre{platform::ui::Screen::Width() / 2.0,
                               platform::ui::Screen::Height() / 2.0};
    // The header spans x -300 to 300 and y 100 to 200, and the 60 x 60 button covers x 220 to 280
    // and y 120 to 180. The button thus lies wholly on the header, and only the order of the two
    // decides the hit.
    const auto onClose = platform::ui::EventSystem::RaycastAll(screenCentre + Vector2{250, 150});
    ASSERT_FALSE(onClose.empty());
    EXPECT_EQ(onClose.front().object.Get(), &frame.close->GetObject());
    // The counterpart: at x = 0, well left of the button, the header is hit, so it does take taps
    // and the check above isn't won by default.
    const auto onHeader = platform::ui::EventSystem::RaycastAll(screenCentre + Vector2{0, 150});
    ASSERT_FALSE(onHeader.empty());
    EXPECT_EQ(onHeader.front().object.Get()->Name(), "Header");
}

TEST_F(PopupKitTest, ASilentCloseButtonIsItsOwnRayCastTargetAndMakesNoSound) {
    const PopupFrame frame = content::BuildPopup(
        canvas,
        {.size = {600, 400},
         .close = PopupCloseButton{.position = {250, 150}, .size = {70, 70}, .silent = true}});
    Object& close = frame.close->GetObject();
    // A button that isn't silent has no such component, as the first test checks. Here it has to
    // sit on the button's own object.
    EXPECT_NE(close.GetComponent<ui::RayCastTarget>(), nullptr);
    EXPECT_FALSE(frame.close->clickSound);
    EXPECT_EQ(Rect(close).SizeDelta(), (Vector2{70, 70}));
}

// Corners are measured from the centre of a 1000 x 800 parent: its edges at x = +-500, y = +-400.
TEST_F(PopupKitTest, ABoxSitsWhereItsAnchoringMeasuresFrom) {
    struct Case {
        const char* name;
        BoxAnchor anchor;
        // Centre: x runs from 10 - 50 = -40 to 60, y from 20 - 25 = -5 to 45. Top left: the left
        // edge is at -500 + 10 = -490 and the top at 400 - 20 = 380. Top right: the right edge is
        // at 500 - 10 = 490. So y counts upwards for Centre but down from the top edge for the
        // other two.
        Vector2 lowerLeft;
        Vector2 upperRight;
    };
    // Each box: x 10, y 20, 100 x 50.
    const Case cases[] = {
        {"centre: its centre from the parent's", BoxAnchor::Centre, {-40, -5}, {60, 45}},
        {"top left: its edges inset from the parent's",
         BoxAnchor::TopLeft,
         {-490, 330},
         {-390, 380}},
        {"top right: its edges inset from the parent's",
         BoxAnchor::TopRight,
         {390, 330},
         {490, 380}},
    };
    Object& parent = content::AddRect(canvas, "Parent", 0, 0, 1000, 800);
    const auto parentCorners = Rect(parent).GetWorldCorners();
    // Corners 0 and 2 are the lower left and the upper right, so their midpoint is the parent's
    // centre. Subtracting it makes the expected numbers independent of where the canvas lies in
    // the world.
    const Vector2 centre{(parentCorners[0].x + parentCorners[2].x) / 2,
                         (parentCorners[0].y + parentCorners[2].y) / 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& box = content::AddBox(parent, "Box", 10, 20, 100, 50, {1, 0, 0, 1}, c.anchor);
        const auto corners = Rect(box).GetWorldCorners();
        EXPECT_EQ((Vector2{corners[0].x, corners[0].y} - centre), c.lowerLeft);
        EXPECT_EQ((Vector2{corners[2].x, corners[2].y} - centre), c.upperRight);
        EXPECT_EQ(ColorOf(box), (Color{1, 0, 0, 1}));
        Object::DestroyImmediate(box);
    }
}

}  // namespace
}  // namespace popupkittest
