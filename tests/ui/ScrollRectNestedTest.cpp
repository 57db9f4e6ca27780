// A horizontal row inside a vertical list on a manual clock: a drag along the row scrolls the
// row, a drag across it scrolls the list for the whole drag, and without a parent every drag
// stays in the row.

#include "ui/layout/ScrollRectNested.h"

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"

namespace scrollrectnestedtest {
namespace {

using platform::engine::Object;
using platform::engine::Vector2;
using platform::ui::EnsureRect;

// Builds the nesting canvas, list, list content, row, row content. The list scrolls only
// vertically and the row only horizontally, so a change of y in one or x in the other tells which
// view took a drag.
class ScrollRectNestedTest : public ::testing::Test {
protected:
    ScrollRectNestedTest() {
        // The screen state is static and shared between tests, so it is reset both before the
        // canvas is built and after the test.
        platform::ui::Screen::Reset();
        canvas = &Object::Create("Canvas");
        canvas->AddComponent<platform::ui::Canvas>();
        // A 1000 x 800 list at the screen's centre over a 3000-high content.
        Object& listView = Rect("List", *canvas, {1000, 800});
        listView.AddComponent<platform::ui::Image>();
        list = &listView.AddComponent<platform::ui::ScrollRect>();
        list->SetHorizontal(false);
        // Without inertia the content stops with the drag, so a case cannot inherit movement from
        // the one before.
        list->SetInertia(false);
        Object& listContent = Rect("ListContent", listView, {1000, 3000});
        // Centred 3000 over a height of 800 leaves 1100 to scroll either way, so the drags of 200
        // in the tests do not reach an end. The row has 1500 on each side (4000 over 1000).
        list->SetContent(&EnsureRect(listContent));
        // A 1000 x 300 row in the list over a 4000-wide content.
        Object& rowView = Rect("Row", listContent, {1000, 300});
        rowView.AddComponent<platform::ui::Image>();
        row = &rowView.AddComponent<ui::ScrollRectNested>();
        row->SetVertical(false);
        row->SetInertia(false);
        Object& rowContent = Rect("RowContent", rowView, {4000, 300});
        row->SetContent(&EnsureRect(rowContent));
        loop.RunFrame();
    }
    ~ScrollRectNestedTest() override { platform::ui::Screen::Reset(); }

    // Centres the new rectangle on its parent. All views so share the screen's centre, and a press
    // there lands on the row, which lies over the list.
    static Object& Rect(const char* name, Object& parent, Vector2 size) {
        Object& o = Object::Create(name, &parent);
        EnsureRect(o).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {}, size);
        return o;
    }
    static Vector2 Position(platform::ui::ScrollRect& s) { return s.Content()->AnchoredPosition(); }

    platform::engine::ManualClock clock;
    // Members are built in declaration order: the loop needs the clock, and the event system is
    // created after the loop and before the constructor body builds the canvas.
    platform::engine::Loop loop{clock};
    platform::ui::EventSystem& events =
        Object::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
    Object* canvas = nullptr;
    platform::ui::ScrollRect* list = nullptr;
    ui::ScrollRectNested* row = nullptr;
};

TEST_F(ScrollRectNestedTest, EachDragGoesToTheViewThatScrollsItsDirection) {
    row->SetParentScrollRect(list);
    struct Case {
        const char* name;
        Vector2 to;
        bool rowMoves;
        bool listMoves;
    };
    // Drags start at (960, 540). The first moves by (-200, 0), the second by (0, -200). The third
    // moves by (-60, -200): the larger vertical part gives the whole drag to the list, and the row
    // must not take even the 60.
    const Case cases[] = {
        {"along the row", {760, 540}, true, false},
        {"across the row", {960, 340}, false, true},
        {"mostly across", {900, 340}, false, true},
    };
    for (const auto& c : cases) {
        // Positions add up over the cases, so each one compares with where the views stood just
        // before its own drag.
        const Vector2 rowBefore = Position(*row);
        const Vector2 listBefore = Position(*list);
        ASSERT_TRUE(events.Drag({960, 540}, c.to, 6)) << c.name;
        loop.RunFrames(2);
        EXPECT_EQ(Position(*row).x != rowBefore.x, c.rowMoves) << c.name;
        EXPECT_EQ(Position(*list).y != listBefore.y, c.listMoves) << c.name;
        // The routing lasts for one drag only. If it stayed on, the next drag along the row would
        // go to the list.
        EXPECT_FALSE(row->RoutesToParent()) << c.name;
    }
}

// The row does not scroll vertically and has no parent to pass the drag to, so the list stays
// where it is although the row lies inside its content.
TEST_F(ScrollRectNestedTest, WithoutAParentADragAcrossTheRowMovesNothing) {
    const Vector2 listBefore = Position(*list);
    ASSERT_TRUE(events.Drag({960, 540}, {960, 340}, 6));
    loop.RunFrames(2);
    EXPECT_EQ(Position(*list).y, listBefore.y);
    // The parent has to be set by hand; the row does not pick up the list it is nested in.
    EXPECT_EQ(row->ParentScrollRect(), nullptr);
}

}  // namespace
}  // namespace scrollrectnestedtest
