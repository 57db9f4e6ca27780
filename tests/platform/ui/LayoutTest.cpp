#include <functional>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

class LayoutTest : public UiTest {
protected:
    Object& canvas = MakeCanvas("Canvas");

    // A group rect of the given size under the canvas.
    Object& MakeGroup(Vector2 size) { return MakeRect("Group", canvas, size); }

    // Children with preferred sizes (a LayoutElement each; negative: none).
    std::vector<Object*> AddChildren(Object& group, const std::vector<Vector2>& preferred) {
        std::vector<Object*> children;
        for (std::size_t i = 0; i < preferred.size(); ++i) {
            Object& child = MakeRect("Child" + std::to_string(i), group, {40, 20});
            if (preferred[i].x >= 0 || preferred[i].y >= 0) {
                auto& e = child.AddComponent<LayoutElement>();
                e.SetPreferredWidth(preferred[i].x);
                e.SetPreferredHeight(preferred[i].y);
            }
            children.push_back(&child);
        }
        return children;
    }
};

struct RowCase {
    const char* name;
    bool vertical;
    Vector2 size;
    RectOffset padding;
    double spacing;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<Vector2> preferred;
    // Tweaks a child before the rebuild (flexible sizes, minimums, ignoring).
    std::function<void(std::vector<Object*>&)> tweak;
    std::vector<Rect> expected;  // from the group's upper left, y down
};

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceTheirChildren) {
    const RectOffset none{};
    const RectOffset padded{.left = 10, .right = 20, .top = 5, .bottom = 15};
    const RectOffset even{.left = 10, .right = 10, .top = 10, .bottom = 10};
    const auto noTweak = [](std::vector<Object*>&) {};
    const std::vector<Vector2> three{{50, 30}, {60, 30}, {70, 30}};
    const std::vector<RowCase> cases = {
        {"expand all, no sizes",
         false,
         {300, 100},
         none,
         0,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         true,
         {{-1, -1}, {-1, -1}, {-1, -1}},
         noTweak,
         {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}}},
        {"preferred sizes, padding, spacing",
         false,
         {300, 100},
         padded,
         10,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         three,
         noTweak,
         {{10, 5, 50, 30}, {70, 5, 60, 30}, {140, 5, 70, 30}}},
        {"centred block",
         false,
         {300, 100},
         padded,
         10,
         TextAnchor::MiddleCenter,
         true,
         true,
         false,
         false,
         three,
         noTweak,
         {{45, 30, 50, 30}, {105, 30, 60, 30}, {175, 30, 70, 30}}},
        {"force expand width shares the surplus",
         false,
         {300, 100},
         padded,
         10,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         false,
         three,
         noTweak,
         {{10, 5, 50 + 70.0 / 3, 30},
          {10 + 50 + 70.0 / 3 + 10, 5, 60 + 70.0 / 3, 30},
          {10 + 50 + 60 + 140.0 / 3 + 20, 5, 70 + 70.0 / 3, 30}}},
        {"one flexible child takes the surplus",
         false,
         {300, 100},
         padded,
         10,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         three,
         [](std::vector<Object*>& c) { c[1]->GetComponent<LayoutElement>()->SetFlexibleWidth(2); },
         {{10, 5, 50, 30}, {70, 5, 130, 30}, {210, 5, 70, 30}}},
        {"flexible height fills across",
         false,
         {300, 100},
         padded,
         10,
         TextAnchor::LowerLeft,
         true,
         true,
         false,
         false,
         three,
         [](std::vector<Object*>& c) { c[0]->GetComponent<LayoutElement>()->SetFlexibleHeight(1); },
         {{10, 5, 50, 80}, {70, 55, 60, 30}, {140, 55, 70, 30}}},
        {"uncontrolled sizes are only positioned",
         false,
         {300, 100},
         none,
         10,
         TextAnchor::UpperLeft,
         false,
         false,
         false,
         false,
         {{-1, -1}, {-1, -1}, {-1, -1}},
         noTweak,
         {{0, 0, 40, 20}, {50, 0, 40, 20}, {100, 0, 40, 20}}},
        {"squeezed between min and preferred",
         false,
         {100, 100},
         none,
         0,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {{50, 10}, {50, 10}, {50, 10}},
         [](std::vector<Object*>& c) {
             for (Object* o : c) {
                 o->GetComponent<LayoutElement>()->SetMinWidth(20);
             }
         },
         {{0, 0, 100.0 / 3, 10}, {100.0 / 3, 0, 100.0 / 3, 10}, {200.0 / 3, 0, 100.0 / 3, 10}}},
        {"vertical with expanded width",
         true,
         {200, 300},
         even,
         5,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         false,
         {{-1, 40}, {-1, 60}},
         noTweak,
         {{10, 10, 180, 40}, {10, 55, 180, 60}}},
        {"vertical aligned lower right",
         true,
         {200, 300},
         even,
         5,
         TextAnchor::LowerRight,
         true,
         true,
         false,
         false,
         {{50, 40}, {60, 60}},
         noTweak,
         {{140, 185, 50, 40}, {130, 230, 60, 60}}},
        {"an ignored child is left out",
         true,
         {200, 300},
         even,
         5,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         false,
         {{-1, 40}, {-1, 99}, {-1, 60}},
         [](std::vector<Object*>& c) {
             c[1]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
         },
         {{10, 10, 180, 40}, {80, 140, 40, 20}, {10, 55, 180, 60}}},
        {"inactive children are left out",
         true,
         {200, 300},
         even,
         5,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         false,
         {{-1, 40}, {-1, 99}, {-1, 60}},
         [](std::vector<Object*>& c) { c[1]->SetActive(false); },
         {{10, 10, 180, 40}, {80, 140, 40, 20}, {10, 55, 180, 60}}},
    };
    for (const auto& c : cases) {
        Object& group = MakeGroup(c.size);
        HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (c.vertical) {
            layout = &group.AddComponent<VerticalLayoutGroup>();
        } else {
            layout = &group.AddComponent<HorizontalLayoutGroup>();
        }
        layout->SetPadding(c.padding);
        layout->SetSpacing(c.spacing);
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildForceExpandWidth(c.expandWidth);
        layout->SetChildForceExpandHeight(c.expandHeight);
        auto children = AddChildren(group, c.preferred);
        c.tweak(children);
        LayoutRebuilder::ForceRebuildLayoutImmediate(RT(group));
        ASSERT_EQ(children.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectRect(FromTopLeft(*children[i]), c.expected[i],
                       std::string(c.name) + ", child " + std::to_string(i));
        }
        Object::DestroyImmediate(group);
    }
}

struct GridCase {
    const char* name;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    GridAxis axis;
    TextAnchor alignment;
    RectOffset padding;
    int children;
    std::vector<Vector2> expected;  // cell positions from the upper left; cells are 80 x 50
};

TEST_F(LayoutTest, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
    const RectOffset even{.left = 10, .right = 10, .top = 10, .bottom = 10};
    const std::vector<GridCase> cases = {
        {"flexible, as many columns as fit",
         GridConstraint::Flexible,
         0,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         TextAnchor::UpperLeft,
         {},
         5,
         {{0, 0}, {90, 0}, {180, 0}, {0, 60}, {90, 60}}},
        {"two columns from the upper right, centred",
         GridConstraint::FixedColumnCount,
         2,
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         TextAnchor::MiddleCenter,
         even,
         3,
         {{155, 95}, {65, 95}, {155, 155}}},
        {"two rows, vertical first",
         GridConstraint::FixedRowCount,
         2,
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         TextAnchor::UpperLeft,
         {},
         3,
         {{0, 0}, {0, 60}, {90, 0}}},
        {"from the lower left",
         GridConstraint::FixedColumnCount,
         3,
         GridCorner::LowerLeft,
         GridAxis::Horizontal,
         TextAnchor::UpperLeft,
         {},
         4,
         {{0, 60}, {90, 60}, {180, 60}, {0, 0}}},
    };
    for (const auto& c : cases) {
        Object& group = MakeGroup({300, 300});
        auto& grid = group.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({80, 50});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetChildAlignment(c.alignment);
        grid.SetPadding(c.padding);
        auto children = AddChildren(group, std::vector<Vector2>(c.children, Vector2{-1, -1}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(RT(group));
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectRect(FromTopLeft(*children[i]), {c.expected[i].x, c.expected[i].y, 80, 50},
                       std::string(c.name) + ", child " + std::to_string(i));
        }
        Object::DestroyImmediate(group);
    }
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    Object& list = MakeGroup({200, 10});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.left = 10, .right = 10, .top = 10, .bottom = 10});
    layout.SetSpacing(5);
    layout.SetChildForceExpandHeight(false);
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    AddChildren(list, {{-1, 40}, {-1, 60}});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
    EXPECT_EQ(RT(list).GetRect().height, 125);
    EXPECT_EQ(RT(list).GetRect().width, 200) << "horizontal stays unconstrained";

    Object& grid = MakeGroup({10, 10});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.SetCellSize({80, 50});
    cells.SetSpacing({10, 10});
    cells.SetConstraint(GridConstraint::FixedColumnCount);
    cells.SetConstraintCount(3);
    auto& fit = grid.AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PreferredSize);
    fit.SetVerticalFit(FitMode::PreferredSize);
    AddChildren(grid, std::vector<Vector2>(7, Vector2{-1, -1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(grid));
    EXPECT_EQ(RT(grid).GetRect().width, 260);
    EXPECT_EQ(RT(grid).GetRect().height, 170);
}

TEST_F(LayoutTest, TextsFeedTheirMeasuredSizeIntoTheLayout) {
    Object& row = MakeGroup({10, 10});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& fit = row.AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PreferredSize);
    fit.SetVerticalFit(FitMode::PreferredSize);
    Object& label = MakeRect("Label", row, {0, 0});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("<b>Hello</b> world");  // 11 characters x 10, one line x 24
    Object& badge = MakeRect("Badge", row, {0, 0});
    badge.AddComponent<LayoutElement>().SetPreferredWidth(30);

    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(row));
    ExpectRect(FromTopLeft(label), {0, 0, 110, 24}, "text");
    ExpectRect(FromTopLeft(badge), {120, 0, 30, 0}, "badge");
    EXPECT_EQ(RT(row).GetRect().width, 150);
    EXPECT_EQ(RT(row).GetRect().height, 24);
}

TEST_F(LayoutTest, WrappedTextHeightFollowsTheWidthTheGroupGives) {
    Object& column = MakeGroup({100, 10});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    column.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    Object& label = MakeRect("Label", column, {0, 0});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("aaaa bbbb cccc");  // 140 wide unwrapped; 100 holds "aaaa bbbb" (90)

    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(column));
    ExpectRect(FromTopLeft(label), {0, 0, 100, 48}, "two lines");
    EXPECT_EQ(RT(column).GetRect().height, 48);
}

TEST_F(LayoutTest, MarkedLayoutsRebuildOnceAtTheEndOfTheFrame) {
    Object& row = MakeGroup({300, 100});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetChildForceExpandWidth(false);
    auto children = AddChildren(row, {{50, 30}});
    loop.RunFrame();
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 0u);
    ExpectRect(FromTopLeft(*children[0]), {0, 0, 50, 100}, "first child");

    // A new child is seen by the group and placed in the same frame's end.
    Object& second = MakeRect("Second", row, {40, 20});
    second.AddComponent<LayoutElement>().SetPreferredWidth(70);
    loop.RunFrame();
    ExpectRect(FromTopLeft(second), {50, 0, 70, 100}, "second child");

    // A changed element marks the layout root; nothing moves until the frame ends.
    children[0]->GetComponent<LayoutElement>()->SetPreferredWidth(80);
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 1u);
    second.GetComponent<LayoutElement>()->SetMinWidth(10);
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 1u) << "the same root is marked once";
    ExpectRect(FromTopLeft(second), {50, 0, 70, 100}, "before the frame ends");
    loop.RunFrame();
    ExpectRect(FromTopLeft(second), {80, 0, 70, 100}, "after");
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 0u);
}

TEST_F(LayoutTest, ChangedTextRebuildsItsFitterAtTheEndOfTheFrame) {
    Object& label = MakeRect("Label", canvas, {0, 0});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(10);
    text.SetWordWrapping(false);
    auto& fit = label.AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PreferredSize);
    fit.SetVerticalFit(FitMode::PreferredSize);
    text.SetText("12345");
    loop.RunFrame();
    EXPECT_EQ(RT(label).GetRect().width, 25);
    text.SetText("1234567890");
    loop.RunFrame();
    EXPECT_EQ(RT(label).GetRect().width, 50);
    EXPECT_EQ(RT(label).GetRect().height, 12);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    struct Case {
        AspectMode mode;
        Vector2 size;
    };
    const Case cases[] = {
        {AspectMode::FitInParent, {400, 200}},
        {AspectMode::EnvelopeParent, {600, 300}},
        {AspectMode::WidthControlsHeight, {100, 50}},
        {AspectMode::HeightControlsWidth, {160, 80}},
    };
    Object& frame = MakeGroup({400, 300});
    for (const auto& c : cases) {
        Object& picture = MakeRect("Picture", frame, {100, 80});
        auto& fitter = picture.AddComponent<AspectRatioFitter>();
        fitter.SetAspectRatio(2);
        fitter.SetAspectMode(c.mode);
        ExpectVector(RT(picture).GetRect().Size(), c.size, "mode " + std::to_string(int(c.mode)));
        Object::DestroyImmediate(picture);
    }

    // Fitting follows the parent.
    Object& picture = MakeRect("Picture", frame, {100, 80});
    auto& fitter = picture.AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2);
    fitter.SetAspectMode(AspectMode::FitInParent);
    RT(frame).SetSizeDelta({100, 300});
    ExpectVector(RT(picture).GetRect().Size(), {100, 50}, "after the parent changed");
}

}  // namespace
}  // namespace uitest
