/*
 * Checks how a rect is resolved from anchors, pivot, anchored position and size, and how resizing,
 * moving or reparenting keeps those values in step. All but the last test hang children under one
 * shifted and scaled parent, whose local rect runs from (-200, -150) to (200, 150), and compare
 * against numbers worked out by hand from it. MakeRect takes the size, the anchored position, the
 * two anchors and then the pivot. y grows upwards, except in the results of FromTopLeft, which are
 * measured down from the parent's top edge.
 */
#include <array>

#include "UiFixture.h"

namespace uitest {
namespace {

// Counts the size-change callbacks a rect's object receives, so a test can tell a real resize from
// a mere move.
class DimensionCounter : public Component {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

// googletest builds a new fixture for each test, so a test may resize the parent without
// disturbing the numbers the others rely on.
class RectTransformTest : public UiTest {
protected:
    // A 400 x 300 root rect, centred pivot, placed at (1000, 500) and scaled 2.
    Object& parent = []() -> Object& {
        Object& o = Object::Create("Parent");
        RectTransform& rt = EnsureRect(o);
        // With the centred pivot this size gives x from -200 to 200 and y from -150 to 150. A
        // local point p lies at 2p + (1000, 500) in the world.
        rt.SetSizeDelta({400, 300});
        rt.SetLocalPosition({1000, 500, 0});
        rt.SetLocalScale({2, 2, 1});
        return o;
    }();
};

// The first five values after the name are filled in by position, so their order must match the
// tables below. The expected rect is relative to the child's own pivot, while localPosition is
// where that pivot lies in the parent's space.
struct RectCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect rect;
    Vector2 localPosition;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPlacement) {
    const RectCase cases[] = {
        {"centred",
         {0.5, 0.5},
         {0.5, 0.5},
         {0.5, 0.5},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched with margin",
         {0, 0},
         {1, 1},
         {0.5, 0.5},
         {0, 0},
         {-20, -20},
         {-190, -140, 380, 280},
         {0, 0}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40}, {0, -40, 50, 40}, {-195, 145}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5, 0}, {0, 10}, {0, 30}, {-200, 0, 400, 30}, {0, -140}},
        {"inner quarter, pivot upper right",
         {0.25, 0.25},
         {0.75, 0.75},
         {1, 1},
         {0, 0},
         {10, 10},
         {-210, -160, 210, 160},
         {100, 75}},
    };
    for (const auto& c : cases) {
        Object& child = Object::Create(c.name, &parent);
        RectTransform& rt = EnsureRect(child);
        rt.SetPivot(c.pivot);
        rt.SetPlacement(c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta);
        // Size is the parent's size times the anchor span, plus sizeDelta. For the inner quarter
        // that is 400 x 0.5 + 10 = 210 by 300 x 0.5 + 10 = 160, and the pivot (1, 1) puts the
        // whole rect below and left of the origin.
        ExpectRect(rt.GetRect(), c.rect, c.name);
        // The pivot sits at the point the pivot picks between the two anchors, moved by the
        // anchored position. For the bottom strip x is halfway from -200 to 200, so 0, and y is
        // -150 + 10 = -140.
        ExpectVector(Vector2{rt.LocalPosition().x, rt.LocalPosition().y}, c.localPosition, c.name);
    }
}

TEST_F(RectTransformTest, WorldCornersGoThroughTheParentPlacement) {
    Object& child = MakeRect("TopLeft", parent, {50, 40}, {5, -5}, {0, 1}, {0, 1}, {0, 1});
    // The corners run bottom left, top left, top right, bottom right. The first is (0, -40) from
    // the pivot: (-195, 105) x 2 + (1000, 500) = (610, 710).
    const auto corners = RT(child).GetWorldCorners();
    // Local (-195, 145) + corner, times 2, plus (1000, 500).
    const std::array<Vector3, 4> expected{Vector3{610, 710, 0}, Vector3{610, 790, 0},
                                          Vector3{710, 790, 0}, Vector3{710, 710, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectVector(corners[i], expected[i], "corner " + std::to_string(i));
    }
}

TEST_F(RectTransformTest, OffsetsRoundTripAndMoveTheEdges) {
    struct OffsetCase {
        Vector2 pivot;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 offsetMin;
        Vector2 offsetMax;
    };
    // The pivots differ on purpose: offsets describe edges, so the pivot must not show in the
    // result. The last case has equal offsets, which leave the size at the anchor span (0.6 x 400
    // = 240 wide) and shift the rect by 5 on both axes.
    const OffsetCase cases[] = {
        {{0.5, 0.5}, {0, 0}, {1, 1}, {10, 20}, {-30, -40}},
        {{0.3, 0.7}, {0, 0}, {1, 1}, {10, 20}, {-30, -40}},
        {{0, 1}, {0.5, 0.5}, {0.5, 0.5}, {-60, -10}, {40, 30}},
        {{1, 0}, {0.2, 0}, {0.8, 1}, {5, 5}, {5, 5}},
    };
    for (const auto& c : cases) {
        Object& child = Object::Create("Child", &parent);
        RectTransform& rt = EnsureRect(child);
        rt.SetPivot(c.pivot);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetOffsetMin(c.offsetMin);
        // Setting the maximum must leave the minimum where the line before put it; both are read
        // back only after the two calls to prove that.
        rt.SetOffsetMax(c.offsetMax);
        ExpectVector(rt.OffsetMin(), c.offsetMin, "offset min");
        ExpectVector(rt.OffsetMax(), c.offsetMax, "offset max");
        // The edges sit at the anchor points plus the offsets, in the parent's space.
        const Rect p = rt.ParentRect()->GetRect();
        const Rect r = rt.GetRect();
        const Vector3 local = rt.LocalPosition();
        // In the first case the left edge is -200 + 0 + 10 = -190 and the right edge is -200 + 400
        // - 30 = 170. Adding the local position turns the pivot-relative rect into the parent's
        // space.
        EXPECT_NEAR(local.x + r.XMin(), p.x + p.width * c.anchorMin.x + c.offsetMin.x, 1e-9);
        EXPECT_NEAR(local.y + r.YMin(), p.y + p.height * c.anchorMin.y + c.offsetMin.y, 1e-9);
        EXPECT_NEAR(local.x + r.XMax(), p.x + p.width * c.anchorMax.x + c.offsetMax.x, 1e-9);
        EXPECT_NEAR(local.y + r.YMax(), p.y + p.height * c.anchorMax.y + c.offsetMax.y, 1e-9);
    }
}

TEST_F(RectTransformTest, EdgeInsetsAndStretchPlaceAgainstTheParent) {
    Object& child = MakeRect("Child", parent, {10, 10});
    RectTransform& rt = RT(child);
    // Each call fixes one axis only, so a right and a top inset together place the rect: x = 400 -
    // 10 - 50 = 340 and y = 20 from the top.
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Right, 10, 50);
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 30);
    ExpectRect(FromTopLeft(child), {340, 20, 50, 30}, "right and top insets");
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Left, 15, 60);
    // Opposite edges replace the earlier placement on the same axis. From the top, y becomes 300 -
    // 5 - 25 = 270.
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 5, 25);
    ExpectRect(FromTopLeft(child), {15, 270, 60, 25}, "left and bottom insets");

    rt.StretchToParent();
    ExpectRect(FromTopLeft(child), {0, 0, 400, 300}, "stretched");
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, 100);
    // The anchors still span the parent's full height of 300, so a height of 100 needs a size
    // delta of 100 - 300 = -200.
    EXPECT_EQ(rt.SizeDelta().y, -200);
    EXPECT_EQ(rt.GetRect().height, 100);
}

TEST_F(RectTransformTest, ParentResizeReResolvesChildrenAndNotifiesOnSizeChange) {
    Object& stretched = MakeRect("Stretched", parent, {0, 0}, {}, {0, 0}, {1, 1});
    Object& corner = MakeRect("Corner", parent, {20, 20}, {0, 0}, {0, 1}, {0, 1}, {0, 1});
    Object& centred = MakeRect("Centred", parent, {20, 20});
    Object& grandchild = MakeRect("Grandchild", stretched, {0, 0}, {}, {0.5, 0}, {1, 1});
    // The counters are added once the rects are in place, so the sizing done while building them
    // is not counted.
    auto& stretchedCount = stretched.AddComponent<DimensionCounter>();
    auto& centredCount = centred.AddComponent<DimensionCounter>();
    auto& grandchildCount = grandchild.AddComponent<DimensionCounter>();

    RT(parent).SetSizeDelta({600, 500});

    ExpectRect(RT(stretched).GetRect(), {-300, -250, 600, 500}, "stretched child");
    ExpectRect(FromTopLeft(corner), {0, 0, 20, 20}, "corner child follows the corner");
    // The anchor is the parent's top left corner, which moved from (-200, 150) to (-300, 250).
    // Only the local position follows; the anchored position stays at zero.
    EXPECT_EQ(RT(corner).LocalPosition().x, -300);
    EXPECT_EQ(RT(corner).LocalPosition().y, 250);
    // Two levels down, the anchors from 0.5 to 1 give half of the new 600 width, so the resize has
    // to reach the child before the grandchild is resolved.
    ExpectRect(RT(grandchild).GetRect(), {-150, -250, 300, 500}, "grandchild");
    EXPECT_EQ(stretchedCount.changes, 1);
    EXPECT_EQ(grandchildCount.changes, 1);
    // Fixed anchors at the centre keep the size at 20 x 20, so a parent resize must not raise the
    // callback here.
    EXPECT_EQ(centredCount.changes, 0);
}

TEST_F(RectTransformTest, TransformMovesCarryTheAnchoredPositionAlong) {
    Object& child = MakeRect("Child", parent, {20, 20}, {}, {0, 0}, {0, 0});
    RectTransform& rt = RT(child);
    rt.SetLocalPosition({-150, -100, 3});
    // The anchor is the parent's corner at (-200, -150), so local (-150, -100) is (50, 50) away
    // from it.
    ExpectVector(rt.AnchoredPosition(), {50, 50}, "from local position");
    rt.SetPosition({1000, 500, 0});  // the parent's origin in the world
    ExpectVector(rt.AnchoredPosition(), {200, 150}, "from world position");
    EXPECT_EQ(rt.LocalPosition().z, 0);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesOrTheWorldPosition) {
    Object& other = MakeRect("Other", parent, {100, 100}, {100, 0});
    Object& child = MakeRect("Child", parent, {20, 20}, {10, 10});

    child.SetParent(&other, false);
    // With false the anchored values are kept and the child moves in the world, now being placed
    // from the other rect's centre.
    ExpectVector(RT(child).AnchoredPosition(), {10, 10}, "local values kept");

    const Vector3 world = RT(child).Position();
    child.SetParent(&parent, true);
    ExpectVector(RT(child).Position(), world, "world position kept");
    // The other rect is 100 to the right of the parent's centre, so holding the world position
    // turns x = 10 into 100 + 10 = 110.
    ExpectVector(RT(child).AnchoredPosition(), {110, 10}, "anchored position follows");
}

TEST_F(RectTransformTest, EnsureRectResolvesExistingRectChildren) {
    Object& plain = Object::Create("Plain");
    Object& child = MakeRect("Child", plain, {0, 0}, {}, {0, 0}, {1, 1});
    // The parent has no rect to stretch over yet, so the full-span anchors give a width of 0.
    EXPECT_EQ(RT(child).GetRect().width, 0);
    EXPECT_EQ(AsRect(plain), nullptr);

    RectTransform& rt = EnsureRect(plain);
    rt.SetSizeDelta({80, 60});
    // A second call has to return the rect already installed; a new one would lose the size just
    // set.
    EXPECT_EQ(&EnsureRect(plain), &rt);
    ExpectRect(RT(child).GetRect(), {-40, -30, 80, 60}, "child after install");
}

}  // namespace
}  // namespace uitest
