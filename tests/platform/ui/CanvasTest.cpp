/*
 * Checks how canvases, cameras, screen settings and canvas groups agree on sizes, draw order and
 * coordinates. Each test builds objects through the shared fixture, changes one setting at a time
 * and compares rects or converted points with values worked out for a 1920 x 1080 screen. World
 * corners go through a camera, or through none for an overlay canvas, to show which pixels a rect
 * covers. Screen settings are static and shared with the frame loop, so changes in one are read
 * back from the other. Changes that a canvas picks up in LateUpdate need a frame run before they
 * are checked.
 */
#include "UiFixture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransformUtility.h"

namespace uitest {
namespace {

using CanvasTest = UiTest;

// Compares two opposite corners, index 0 for the minimum and index 2 for the maximum, after
// converting them to screen pixels. That is enough to fix an unrotated rect. A null camera is
// passed for overlay canvases, whose world units are already pixels.
void ExpectCorners(RectTransform& rt, Vector2 min, Vector2 max, const Camera* camera,
                   const std::string& what) {
    const auto corners = rt.GetWorldCorners();
    ExpectVector(RectTransformUtility::WorldToScreenPoint(camera, corners[0]), min, what + " min");
    ExpectVector(RectTransformUtility::WorldToScreenPoint(camera, corners[2]), max, what + " max");
}

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenAndFollowsIt) {
    Object& root = MakeCanvas("Canvas");
    auto& canvas = *root.GetComponent<Canvas>();
    // The rect is relative to a centred pivot, so its origin is minus half the size: -1920 / 2 =
    // -960 and -1080 / 2 = -540.
    ExpectRect(RT(root).GetRect(), {-960, -540, 1920, 1080}, "1920 x 1080");
    ExpectCorners(RT(root), {0, 0}, {1920, 1080}, nullptr, "screen");

    Screen::SetResolution(1280, 720);
    ExpectRect(RT(root).GetRect(), {-640, -360, 1280, 720}, "after resize");

    // The scale factor divides the canvas's own units and leaves the pixels it covers alone: 1280
    // / 2 = 640 and 720 / 2 = 360, while the corners still land on 0 and 1280 x 720.
    canvas.SetScaleFactor(2);
    ExpectRect(RT(root).GetRect(), {-320, -180, 640, 360}, "scaled units");
    ExpectCorners(RT(root), {0, 0}, {1280, 720}, nullptr, "still the whole screen");
}

TEST_F(CanvasTest, CameraCanvasFillsItsCamerasView) {
    Object& eye = Object::Create("Camera");
    eye.GetTransform().SetLocalPosition({100, 50, -10});
    auto& camera = eye.AddComponent<Camera>();
    Object& root = MakeCanvas("Canvas");
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);

    EXPECT_EQ(canvas.EventCamera(), &camera);
    // The camera stands at z = -10 and the canvas at z = 90, so the default plane distance is 100.
    // X and y are taken from the camera.
    ExpectVector(RT(root).Position(), {100, 50, 90}, "plane distance in front");
    ExpectCorners(RT(root), {0, 0}, {1920, 1080}, &camera, "through the camera");

    // The canvas follows the camera every LateUpdate.
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    loop.RunFrame();
    ExpectVector(RT(root).Position(), {0, 0, 90}, "followed");

    // With the camera back at x = y = 0, the child is centred on pixel (960, 540). Its half size
    // of 100 x 50 puts its maximum corner at (1060, 590), the point used below.
    Object& child = MakeRect("Button", root, {200, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(child), {1060, 590},
                                                                         &camera, local));
    ExpectVector(local, {100, 50}, "screen to local through the camera");
    // One pixel inside the maximum corner counts as a hit, the corner itself does not. Two rects
    // that share an edge therefore don't both claim a point on it.
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(RT(child), {1059, 589}, &camera));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(RT(child), {1060, 590}, &camera))
        << "the max edges are outside";
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(RT(child), {1061, 591}, &camera));
}

// Builds four canvases inside one another. Without the override flag a canvas takes its order from
// the nearest ancestor that decides one, so its own value of 2 has no effect.
TEST_F(CanvasTest, NestedCanvasesSortByTheirOwnOrderOnlyWhenOverriding) {
    Object& root = MakeCanvas("Root", 51);
    Object& nested = MakeRect("Nested", root, {10, 10});
    auto& plain = nested.AddComponent<Canvas>();
    plain.SetSortingOrder(2);
    Object& inner = MakeRect("Inner", nested, {10, 10});
    auto& overriding = inner.AddComponent<Canvas>();
    overriding.SetOverrideSorting(true);
    overriding.SetSortingOrder(53);
    Object& deepest = MakeRect("Deepest", inner, {10, 10});
    auto& deep = deepest.AddComponent<Canvas>();

    EXPECT_EQ(root.GetComponent<Canvas>()->EffectiveSortingOrder(), 51);
    EXPECT_EQ(plain.EffectiveSortingOrder(), 51);
    EXPECT_EQ(overriding.EffectiveSortingOrder(), 53);
    // The deepest canvas inherits 53 from the overriding canvas right above it, not 51 from the
    // root. RootCanvas below ignores overrides and still climbs to the top.
    EXPECT_EQ(deep.EffectiveSortingOrder(), 53);
    EXPECT_TRUE(root.GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_FALSE(plain.IsRootCanvas());
    EXPECT_EQ(&deep.RootCanvas(), root.GetComponent<Canvas>());
    // Only the root canvas is driven by the screen.
    ExpectRect(RT(nested).GetRect(), {-5, -5, 10, 10}, "nested keeps its own rect");
}

// Covers the rules of a camera stack: a base camera owns an ordered list of overlay cameras,
// refuses duplicates and base cameras, and draws first, followed by its overlays in list order.
TEST_F(CanvasTest, CameraStackOrdersOverlaysOnTheirBase) {
    auto& base = Object::Create("Base").AddComponent<Camera>();
    auto& a = Object::Create("A").AddComponent<Camera>();
    auto& b = Object::Create("B").AddComponent<Camera>();
    auto& lone = Object::Create("Lone").AddComponent<Camera>();
    a.SetRenderType(CameraRenderType::Overlay);
    b.SetRenderType(CameraRenderType::Overlay);
    lone.SetRenderType(CameraRenderType::Overlay);

    EXPECT_TRUE(base.AddToStack(a));
    EXPECT_TRUE(base.AddToStack(b));
    EXPECT_FALSE(base.AddToStack(a)) << "already there";
    EXPECT_FALSE(a.AddToStack(b)) << "an overlay has no stack";
    EXPECT_FALSE(base.AddToStack(base)) << "a base camera cannot be stacked";
    EXPECT_EQ(base.Stack(), (std::vector<Camera*>{&a, &b}));
    // The lone overlay is missing here because an overlay gets its place in the draw order from
    // the base that stacks it.
    EXPECT_EQ(Camera::DrawOrder(), (std::vector<Camera*>{&base, &a, &b}));
    EXPECT_FALSE(lone.IsDrawing()) << "an overlay outside every stack draws nothing";

    // SetStack replaces the whole list, which also reverses the order. Inserting at index 1 then
    // places the new camera between the two: b, lone, a.
    EXPECT_TRUE(base.SetStack({&b, &a}));
    EXPECT_EQ(base.Stack(), (std::vector<Camera*>{&b, &a}));
    EXPECT_TRUE(base.InsertIntoStack(1, lone));
    EXPECT_EQ(base.Stack(), (std::vector<Camera*>{&b, &lone, &a}));
    EXPECT_TRUE(base.StackContains(lone));
    EXPECT_TRUE(base.RemoveFromStack(lone));
    EXPECT_FALSE(base.RemoveFromStack(lone));
    EXPECT_FALSE(base.StackContains(lone));

    // An inactive camera leaves the draw order but keeps its place in the stack, as the check
    // after the next step shows. Destroying a camera's object does take it out of the stack.
    b.GetObject().SetActive(false);
    EXPECT_EQ(Camera::DrawOrder(), (std::vector<Camera*>{&base, &a}));
    Object::DestroyImmediate(a.GetObject());
    EXPECT_EQ(base.Stack(), (std::vector<Camera*>{&b}));
    base.ClearStack();
    EXPECT_TRUE(base.Stack().empty());
}

// The cameras are created in the opposite order to their depths, so creation order alone could not
// give the expected result. Lower depth draws first: -1 before 5.
TEST_F(CanvasTest, BaseCamerasDrawByDepth) {
    auto& late = Object::Create("Late").AddComponent<Camera>();
    auto& early = Object::Create("Early").AddComponent<Camera>();
    late.SetDepth(5);
    early.SetDepth(-1);
    EXPECT_EQ(Camera::DrawOrder(), (std::vector<Camera*>{&early, &late}));
    EXPECT_NEAR(late.Aspect(), 1920.0 / 1080.0, 1e-12);
    // An explicit aspect replaces the one derived from the screen until ResetAspect returns to
    // 1920 / 1080.
    late.SetAspect(2);
    EXPECT_EQ(late.Aspect(), 2);
    late.ResetAspect();
    EXPECT_NEAR(late.Aspect(), 1920.0 / 1080.0, 1e-12);
}

TEST_F(CanvasTest, CameraMapsWorldAndScreenBothWays) {
    Object& eye = Object::Create("Camera");
    eye.GetTransform().SetLocalPosition({10, 20, -5});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(2);  // 4 units high, 4 x 16/9 wide
    const Vector3 screen = camera.WorldToScreenPoint({12, 21, 5});
    // The point lies 2 units right of the camera, 1 above and 10 in front. The view is 7.11 units
    // wide, so x is 960 + 0.28125 * 1920 = 1500, and y is 540 + 0.25 * 1080 = 810. The z value
    // keeps the distance from the camera, 5 - (-5) = 10, which the way back needs to recover the
    // world z.
    ExpectVector(screen, {960 + 2 / (2 * 2 * 16.0 / 9.0) * 1920, 540 + 1 / 4.0 * 1080, 10},
                 "world to screen");
    ExpectVector(camera.ScreenToWorldPoint(screen), {12, 21, 5}, "and back");
}

// The frame rate is one value seen from both Screen and the loop, so a change on either side must
// show on the other.
TEST_F(CanvasTest, ScreenSettingsForwardAndValidate) {
    Screen::SetTargetFrameRate(30);
    EXPECT_EQ(loop.TargetFrameRate(), 30);
    loop.SetTargetFrameRate(45);
    EXPECT_EQ(Screen::TargetFrameRate(), 45);

    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1920, 1080}));
    // A zero width is refused and the earlier resolution stays in force.
    Screen::SetResolution(0, 720);
    EXPECT_EQ(Screen::Width(), 1920) << "refused";
    Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2400, 1080})) << "follows until set";
    Screen::SetSafeArea({80, 0, 2240, 1080});
    // Once a safe area has been set, a new resolution no longer alters it: the height stays 1080
    // although the screen is now 1000 high.
    Screen::SetResolution(2400, 1000);
    EXPECT_EQ(Screen::SafeArea(), (Rect{80, 0, 2240, 1080}));
    Screen::SetCutouts({{0, 400, 80, 280}});
    ASSERT_EQ(Screen::Cutouts().size(), 1u);
    Screen::SetNeverSleep(true);
    Screen::SetVSyncCount(0);
    EXPECT_TRUE(Screen::NeverSleep());
    EXPECT_EQ(Screen::VSyncCount(), 0);
    Screen::Reset();
    EXPECT_TRUE(Screen::Cutouts().empty());
    EXPECT_FALSE(Screen::NeverSleep());
}

// The outer group sits on the panel and the inner one on the row, while the item has none. Its
// effective values come from walking up through its ancestors.
TEST_F(CanvasTest, CanvasGroupsCombineDownTheHierarchy) {
    Object& root = MakeCanvas("Canvas");
    Object& panel = MakeRect("Panel", root, {10, 10});
    Object& row = MakeRect("Row", panel, {10, 10});
    Object& item = MakeRect("Item", row, {10, 10});
    auto& outer = panel.AddComponent<CanvasGroup>();
    auto& inner = row.AddComponent<CanvasGroup>();

    // The first six values are settings for the two groups; the last three are what the item
    // should end up with.
    struct Case {
        const char* name;
        double outerAlpha, innerAlpha;
        bool outerInteractable, innerBlocks, innerIgnoresParents, outerEnabled;
        double alpha;
        bool interactable, raycasts;
    };
    // Alphas multiply, 0.5 * 0.4 = 0.2, and a single refusal is enough to block interaction or
    // raycasts. When the inner group ignores its parents the walk stops there, leaving 0.4 and the
    // outer refusal unheard.
    const Case cases[] = {
        {"defaults", 1, 1, true, true, false, true, 1, true, true},
        {"alphas multiply", 0.5, 0.4, true, true, false, true, 0.2, true, true},
        {"one group refuses interaction", 1, 1, false, true, false, true, 1, false, true},
        {"one group lets touches through", 1, 1, true, false, false, true, 1, true, false},
        {"ignoring parents", 0.5, 0.4, false, true, true, true, 0.4, true, true},
        {"disabled group counts for nothing", 0.5, 1, false, true, false, false, 1, true, true},
    };
    // Each pass writes all six settings, so nothing carries over from the case before it.
    for (const auto& c : cases) {
        outer.SetAlpha(c.outerAlpha);
        inner.SetAlpha(c.innerAlpha);
        outer.SetInteractable(c.outerInteractable);
        inner.SetBlocksRaycasts(c.innerBlocks);
        inner.SetIgnoreParentGroups(c.innerIgnoresParents);
        outer.SetEnabled(c.outerEnabled);
        EXPECT_NEAR(CanvasGroup::EffectiveAlpha(item), c.alpha, 1e-12) << c.name;
        EXPECT_EQ(CanvasGroup::AllowsInteraction(item), c.interactable) << c.name;
        EXPECT_EQ(CanvasGroup::AllowsRaycasts(item), c.raycasts) << c.name;
    }
    outer.SetAlpha(3);
    EXPECT_EQ(outer.Alpha(), 1) << "clamped";
}

}  // namespace
}  // namespace uitest
