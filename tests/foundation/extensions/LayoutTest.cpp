/*
 * Checks layout helpers against worked numbers: the class of the screen's aspect ratio, rect
 * lookup, stretching, edge and anchor setters, positions relative to another rect, and corners
 * that lie on the screen. Most tests walk a table, building a new rect for a case and destroying
 * it before the next. Rects without a canvas are enough for the arithmetic; the visibility tests
 * need an overlay canvas or a camera to relate world space to pixels. The screen size is shared
 * state, which the fixture resets around a test, so a test may change it.
 */
#include <functional>
#include <string>
#include <vector>

#include "ExtensionsFixture.h"
#include "foundation/extensions/Layout.h"
#include "platform/ui/Camera.h"

namespace foundationtest {
namespace {

namespace em = foundation::ExtensionMethods;
using em::AnchorPosition;
using em::AspectRatio;
using platform::ui::Camera;
using platform::ui::Screen;

using LayoutTest = SceneTest;

TEST_F(LayoutTest, AspectRatioClassIsTheNearestRatio) {
    struct Case {
        int width, height;
        AspectRatio expected;
    };
    // The close pairs show the rule: 1700 / 1000 = 1.7 is 0.078 from 16:9 and 0.1 from 16:10,
    // while 1.68 is 0.098 from 16:9 and 0.08 from 16:10. A portrait screen at 0.5625 lies below
    // all classes and gets the lowest one, 4:3.
    const std::vector<Case> cases{
        {1920, 1080, AspectRatio::AR_16_9},  {2400, 1080, AspectRatio::AR_21_9},
        {1024, 768, AspectRatio::AR_4_3},    {1280, 800, AspectRatio::AR_16_10},
        {2560, 1080, AspectRatio::AR_21_9},  {1700, 1000, AspectRatio::AR_16_9},
        {1680, 1000, AspectRatio::AR_16_10}, {1080, 1920, AspectRatio::AR_4_3},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(em::GetCurrentAspectRatio(), c.expected) << c.width << " x " << c.height;
    }
}

TEST_F(LayoutTest, RectTransformOfAnObjectOrNoneForAPlainTransform) {
    Object& plain = Object::Create("Plain");
    Object& rect = MakeRect("Rect", nullptr, {10, 10});
    // The lookup reports null and does not add a rect to the object.
    EXPECT_EQ(em::GetRectTransform(plain), nullptr);
    EXPECT_EQ(em::ToRectTransform(plain.GetTransform()), nullptr);
    EXPECT_EQ(em::GetRectTransform(rect), &RT(rect));
    EXPECT_EQ(em::ToRectTransform(rect.GetTransform()), &RT(rect));
}

TEST_F(LayoutTest, StretchToParentFillsTheParent) {
    Object& parent = MakeRect("Parent", nullptr, {400, 200}, {30, 40});
    // Anchors, pivot, position and size all start away from the expected values, so a property
    // that StretchToParent left alone would show.
    Object& child = MakeRect("Child", &parent, {50, 60}, {15, -20}, {0.2, 0.3}, {0.2, 0.3}, {0, 1});
    em::StretchToParent(RT(child));

    RectTransform& rt = RT(child);
    ExpectNear(rt.AnchorMin(), {0, 0}, "anchor min");
    ExpectNear(rt.AnchorMax(), {1, 1}, "anchor max");
    ExpectNear(rt.Pivot(), {0.5, 0.5}, "pivot");
    ExpectNear(rt.AnchoredPosition(), {0, 0}, "anchored position");
    ExpectNear(rt.OffsetMin(), {0, 0}, "offset min");
    ExpectNear(rt.OffsetMax(), {0, 0}, "offset max");
    EXPECT_EQ(rt.GetRect().Size(), (Vector2{400, 200}));
    // Holds because the parent's pivot is its centre too, the default of MakeRect.
    EXPECT_EQ(rt.Position(), RT(parent).Position()) << "centred on the parent";
}

TEST_F(LayoutTest, EdgeSettersMoveOneOffset) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> apply;
        Vector2 offsetMin, offsetMax, size;
    };
    // Left and bottom go into the offset min as given; right and top go into the offset max with
    // the sign turned, so SetRight 30 gives -30 and a width of 400 - 30 = 370. The Add form is
    // relative: 10 + 5 = 15. A negative value moves the edge outwards: 400 + 8 = 408.
    const std::vector<Case> cases{
        {"SetLeft", [](RectTransform& rt) { em::SetLeft(rt, 10); }, {10, 0}, {0, 0}, {390, 200}},
        {"SetBottom",
         [](RectTransform& rt) { em::SetBottom(rt, 20); },
         {0, 20},
         {0, 0},
         {400, 180}},
        {"SetRight", [](RectTransform& rt) { em::SetRight(rt, 30); }, {0, 0}, {-30, 0}, {370, 200}},
        {"SetTop", [](RectTransform& rt) { em::SetTop(rt, 40); }, {0, 0}, {0, -40}, {400, 160}},
        {"SetLeft then AddToLeft",
         [](RectTransform& rt) {
             em::SetLeft(rt, 10);
             em::AddToLeft(rt, 5);
         },
         {15, 0},
         {0, 0},
         {385, 200}},
        {"AddToLeft negative",
         [](RectTransform& rt) { em::AddToLeft(rt, -8); },
         {-8, 0},
         {0, 0},
         {408, 200}},
        {"all four",
         [](RectTransform& rt) {
             em::SetLeft(rt, 1);
             em::SetBottom(rt, 2);
             em::SetRight(rt, 3);
             em::SetTop(rt, 4);
         },
         {1, 2},
         {-3, -4},
         {396, 194}},
    };
    Object& parent = MakeRect("Parent", nullptr, {400, 200});
    for (const Case& c : cases) {
        // Anchored to all of the parent with size 0, so both offsets start at 0 and the child is
        // 400 x 200 before a setter runs.
        Object& child = MakeRect("Child", &parent, {0, 0}, {}, {0, 0}, {1, 1});
        c.apply(RT(child));
        ExpectNear(RT(child).OffsetMin(), c.offsetMin, std::string(c.name) + " offset min");
        ExpectNear(RT(child).OffsetMax(), c.offsetMax, std::string(c.name) + " offset max");
        ExpectNear(RT(child).GetRect().Size(), c.size, std::string(c.name) + " size");
        Object::DestroyImmediate(child);
    }
}

TEST_F(LayoutTest, AnchorPositionSettersKeepTheOtherCoordinate) {
    Object& rect = MakeRect("Rect", nullptr, {10, 10}, {3, 4});
    em::SetAnchorPosX(RT(rect), 7);
    EXPECT_EQ(RT(rect).AnchoredPosition(), (Vector2{7, 4}));
    // The 7 from the step before has to survive this call.
    em::SetAnchorPosY(RT(rect), -9);
    EXPECT_EQ(RT(rect).AnchoredPosition(), (Vector2{7, -9}));
}

TEST_F(LayoutTest, AnchorPositionNeedsBothAnchorsOnThePoint) {
    struct Case {
        Vector2 min, max;
        AnchorPosition expected;
    };
    // Middle is also the answer when nothing else fits, as for a corner or stretched anchors. The
    // limit applies to the squared distance: 0.000001 off gives 1e-12 and still matches, 0.0001
    // off gives 1e-8 and does not.
    const std::vector<Case> cases{
        {{0, 0.5}, {0, 0.5}, AnchorPosition::Left},
        {{1, 0.5}, {1, 0.5}, AnchorPosition::Right},
        {{0.5, 1}, {0.5, 1}, AnchorPosition::Top},
        {{0.5, 0}, {0.5, 0}, AnchorPosition::Bottom},
        {{0.5, 0.5}, {0.5, 0.5}, AnchorPosition::Middle},
        {{0, 0.5}, {1, 0.5}, AnchorPosition::Middle},            // stretched across
        {{0, 0}, {0, 0}, AnchorPosition::Middle},                // a corner
        {{0, 0.500001}, {0.000001, 0.5}, AnchorPosition::Left},  // within 1e-10 squared
        {{0, 0.5001}, {0, 0.5001}, AnchorPosition::Middle},      // 1e-8 squared is too far
    };
    for (const Case& c : cases) {
        Object& rect = MakeRect("Rect", nullptr, {10, 10}, {}, c.min, c.max);
        EXPECT_EQ(em::GetAnchorPosition(RT(rect)), c.expected)
            << c.min.x << ", " << c.min.y << " .. " << c.max.x << ", " << c.max.y;
        Object::DestroyImmediate(rect);
    }
}

TEST_F(LayoutTest, RelativeAnchoredPositionGoesThroughTheCameraIntoTheParent) {
    Object& eye = Object::Create("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    Object& target = Object::Create("Coin");
    target.GetTransform().SetLocalPosition({1, 2, 0});
    Object& layer = MakeRect("Layer", nullptr, {4, 4}, {3, 1});
    layer.GetTransform().SetLocalScale({0.5, 0.5, 1});

    // The target is at (1, 2) and the layer at (3, 1), a difference of (-2, 1). The layer's scale
    // of 0.5 makes its own units half as large, so the result doubles to (-4, 2).
    ExpectNear(em::CalculateRelativeAnchoredPos(target.GetTransform(), &RT(layer), &camera),
               {-4, 2}, "two units left and one up, at half scale");
    // The same camera is used on the way to the screen and back, so moving it sideways changes
    // nothing.
    eye.GetTransform().SetLocalPosition({5, -3, -10});
    ExpectNear(em::CalculateRelativeAnchoredPos(target.GetTransform(), &RT(layer), &camera),
               {-4, 2}, "the camera's placement cancels out");

    // Without a parent or a camera the result is zero, which a caller cannot tell from a target
    // right on the parent.
    EXPECT_EQ(em::CalculateRelativeAnchoredPos(target.GetTransform(), nullptr, &camera),
              (Vector2{0, 0}));
    EXPECT_EQ(em::CalculateRelativeAnchoredPos(target.GetTransform(), &RT(layer), nullptr),
              (Vector2{0, 0}));
}

TEST_F(LayoutTest, VisibilityCountsCornersOnTheScreen) {
    struct Case {
        const char* name;
        Vector2 size;
        Vector2 position;  // from the screen's centre
        double rotation;
        int corners;
        bool fully, partially, visible;
    };
    // Fully means four corners, partially exactly two, visible at least one; one or three corners
    // are therefore visible but neither of the others. Positions count from the centre: at 960 the
    // rect spans x 1870 to 1970 and keeps its two left corners. Turned by 45 degrees at x = 50,
    // its half diagonal of 70.7 puts one corner outside. For the whole screen only the corner (0,
    // 0) counts, as x = 1920 and y = 1080 are already outside.
    const std::vector<Case> cases{
        {"inside", {100, 100}, {0, 0}, 0, 4, true, false, true},
        {"across the right edge", {100, 100}, {960, 0}, 0, 2, false, true, true},
        {"across the top right corner", {100, 100}, {960, 540}, 0, 1, false, false, true},
        {"three corners (turned 45 degrees at the left edge)",
         {100, 100},
         {-910, 0},
         45,
         3,
         false,
         false,
         true},
        {"off the screen", {100, 100}, {2000, 0}, 0, 0, false, false, false},
        {"the whole screen: max edges lie outside", {1920, 1080}, {0, 0}, 0, 1, false, false, true},
    };
    // On an overlay canvas world space is screen space, which is what the null camera in the calls
    // below stands for.
    Object& canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        Object& rect = MakeRect("Rect", &canvas, c.size, c.position);
        rect.GetTransform().SetLocalEulerAngles({0, 0, c.rotation});
        EXPECT_EQ(em::CountCornersVisibleFrom(RT(rect), nullptr), c.corners) << c.name;
        EXPECT_EQ(em::IsFullyVisibleFrom(RT(rect), nullptr), c.fully) << c.name;
        EXPECT_EQ(em::IsPartiallyVisibleFrom(RT(rect), nullptr), c.partially) << c.name;
        EXPECT_EQ(em::IsVisibleFrom(RT(rect), nullptr), c.visible) << c.name;
        Object::DestroyImmediate(rect);
    }
}

TEST_F(LayoutTest, VisibilityThroughACamera) {
    Object& eye = Object::Create("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();  // 10 units high: 108 pixels a unit
    Object& centre = MakeRect("Centre", nullptr, {2, 2});
    // 960 pixels at 108 a unit put the centre on the right edge of the screen. The rect reaches
    // one unit, 108 pixels, to either side, so its left corners are inside and its right ones
    // outside.
    Object& edge = MakeRect("Edge", nullptr, {2, 2}, {960.0 / 108, 0});
    EXPECT_EQ(em::CountCornersVisibleFrom(RT(centre), &camera), 4);
    EXPECT_EQ(em::CountCornersVisibleFrom(RT(edge), &camera), 2);
    EXPECT_TRUE(em::IsPartiallyVisibleFrom(RT(edge), &camera));
}

}  // namespace
}  // namespace foundationtest
