// The layout helpers on a manual clock: the centred grid's last line, the responsive grid's
// cell size by aspect ratio, the scale fitter, the notch modifiers, the platform
// deactivator, the transform followers, the shrink wrap and the image-ratio fitter.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Device.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "ui/layout/AspectRatioImageFitter.h"
#include "ui/layout/CenteredGridLayoutGroup.h"
#include "ui/layout/ChildGimbal.h"
#include "ui/layout/MimicTransform.h"
#include "ui/layout/Notcher.h"
#include "ui/layout/PlatformDeactivator.h"
#include "ui/layout/ResponsiveGridLayout.h"
#include "ui/layout/ScaleFitter.h"
#include "ui/layout/ShrinkWrap.h"

namespace layouthelperstest {
namespace {

using foundation::ExtensionMethods::AspectRatio;
using platform::engine::Object;
using platform::ui::EnsureRect;
using platform::ui::RectTransform;

// Every test gets its own loop on a manual clock, so nothing moves unless the test runs a frame or
// makes a call that acts at once.
class LayoutHelpersTest : public ::testing::Test {
protected:
    // The screen's settings are static and outlive the fixture. Resetting them on both sides keeps
    // a resolution or cutout set by one test from reaching the next one.
    LayoutHelpersTest() { platform::ui::Screen::Reset(); }
    ~LayoutHelpersTest() override { platform::ui::Screen::Reset(); }

    // Objects made without a parent become roots of the active scene and are not given a rectangle
    // here, so tests that size them call EnsureRect themselves. Children get theirs at once.
    Object& Make(const std::string& name, Object* parent = nullptr) {
        if (!parent) {
            return loop.Scenes().ActiveScene().CreateObject(name);
        }
        Object& object = Object::Create(name, parent);
        EnsureRect(object);
        return object;
    }
    // The left and top edges of a child placed by a group.
    static double Left(Object& o) {
        // The anchored position is where the pivot sits, so the part of the width left of the
        // pivot is taken off: a cell 100 wide with pivot 0.5 at x 100 has its left edge at 50.
        const RectTransform& rt = EnsureRect(o);
        return rt.AnchoredPosition().x - rt.SizeDelta().x * rt.Pivot().x;
    }
    static double Top(Object& o) {
        const RectTransform& rt = EnsureRect(o);
        // y grows upwards, so the top edge lies above the pivot by the rest of the height, and the
        // sign is turned to give a distance downwards. A cell 100 high with pivot 0.5 at y -150
        // gives -(-150 + 50) = 100.
        return -(rt.AnchoredPosition().y + rt.SizeDelta().y * (1 - rt.Pivot().y));
    }

    // Members are built in the order they are declared and the loop is built from the clock, so
    // the clock has to come first.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
};

TEST_F(LayoutHelpersTest, CentredGridCentresTheLastLineUnderTheFullOnes) {
    struct Case {
        platform::ui::GridCorner corner;
        std::vector<double> lefts;
    };
    // 3 columns of 100 in a 400 wide grid: full rows start at 50, the single last cell at 150.
    const std::vector<Case> cases = {
        {platform::ui::GridCorner::UpperLeft, {50, 150, 250, 50, 150, 250, 150}},
        {platform::ui::GridCorner::UpperRight, {250, 150, 50, 250, 150, 50, 150}},
    };
    // Seven cells in three columns make lines of 3, 3 and 1. A full line leaves (400 - 300) / 2 =
    // 50 on each side and the single cell (400 - 100) / 2 = 150. From the right corner the full
    // lines fill in reverse, while the last cell stays in the middle.
    for (const Case& c : cases) {
        Object& root = Make("Grid");
        EnsureRect(root).SetSizeDelta({400, 400});
        auto& grid = root.AddComponent<ui::CenteredGridLayoutGroup>();
        // Four cells of 100 would fit the width of 400, so without the fixed count the lines would
        // not break after three.
        grid.SetConstraint(platform::ui::GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        grid.SetStartCorner(c.corner);
        grid.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
        std::vector<Object*> children;
        for (int i = 0; i < 7; ++i) {
            children.push_back(&Make("Cell" + std::to_string(i), &root));
        }
        // Rebuilding at once lets the positions be read without running a frame.
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(EnsureRect(root));
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_DOUBLE_EQ(Left(*children[i]), c.lefts[i]) << static_cast<int>(c.corner) << i;
            // The integer division gives the line: cells 0 to 2 have their top at 0, cells 3 to 5
            // at 100 and cell 6 at 200.
            EXPECT_DOUBLE_EQ(Top(*children[i]), 100.0 * static_cast<double>(i / 3)) << i;
        }
        Object::Destroy(root);
        loop.RunFrame();
    }
}

TEST_F(LayoutHelpersTest, ResponsiveGridTakesTheEntryOfTheScreensRatio) {
    struct Case {
        int width;
        int height;
        std::string ratio;
        double cellWidth;
        double cellHeight;
    };
    // The grid covers half the screen's width and a quarter of its height.
    const std::vector<Case> cases = {
        {2340, 1080, "21:9", 150, 325},
        {2048, 1536, "4:3", 20, 15},
        {1920, 1080, "16:9", 0, 0},  // no entry: cells of 0
    };
    // Each entry holds a range for the cell's width and one for its height, and the grid's share
    // of the screen picks the point within it. At 21:9 half the width gives 100 + 0.5 * 100 = 150
    // and a quarter of the height gives 300 + 0.25 * 100 = 325. At 4:3 the same shares of 10 to 30
    // give 20 and 15.
    for (const Case& c : cases) {
        platform::ui::Screen::SetResolution(c.width, c.height);
        Object& root = Make("Grid");
        EnsureRect(root).SetSizeDelta({c.width / 2.0, c.height / 4.0});
        auto& grid = root.AddComponent<ui::ResponsiveGridLayout>();
        // The ratio 21:9 is listed twice to show that the first match wins; the second entry would
        // give cells of 0.
        grid.aspectRatioData = {{AspectRatio::AR_4_3, {10, 30}, {10, 30}},
                                {AspectRatio::AR_21_9, {100, 200}, {300, 400}},
                                {AspectRatio::AR_21_9, {0, 0}, {0, 0}}};
        Make("Cell", &root);
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(EnsureRect(root));
        EXPECT_EQ(grid.AspectRatioString(), c.ratio);
        EXPECT_DOUBLE_EQ(grid.CellSize().x, c.cellWidth) << c.ratio;
        EXPECT_DOUBLE_EQ(grid.CellSize().y, c.cellHeight) << c.ratio;
        Object::Destroy(root);
        loop.RunFrame();
    }
    // A value outside the named ratios has to give a text too, not fail.
    EXPECT_EQ(ui::ResponsiveGridLayout::AspectRatioString(static_cast<AspectRatio>(9)), "Unknown");
}

TEST_F(LayoutHelpersTest, ScaleFitterScalesToTheParentsHeightPlusOverScale) {
    Object& parent = Make("Parent");
    EnsureRect(parent).SetSizeDelta({100, 150});
    Object& child = Make("Child", &parent);
    EnsureRect(child).SetSizeDelta({100, 100});
    auto& fitter = child.AddComponent<ui::ScaleFitter>();
    // The parent's height over the child's own is 150 / 100 = 1.5, and the extra 0.1 is added to
    // that, not multiplied in, which gives 1.6. The extra is a float, hence the tolerance in the
    // checks.
    fitter.overScale = 0.1f;
    fitter.Rescale();
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 1.6, 1e-6);
    EXPECT_NEAR(child.GetTransform().LocalScale().z, 1.6, 1e-6);

    EnsureRect(child).SetSizeDelta({100, 0});  // no height: left alone
    // The scale goes back to 1 first, so that the check can tell an untouched scale from the 1.6
    // left by the first call.
    child.GetTransform().SetLocalScale({1, 1, 1});
    fitter.Rescale();
    EXPECT_DOUBLE_EQ(child.GetTransform().LocalScale().y, 1);
}

TEST_F(LayoutHelpersTest, NotcherActsOnlyOnTheMatchingDevice) {
    using M = ui::Notcher::Modifier;
    struct Case {
        M modifier;
        bool notch;
        double anchoredX;
        double offsetMinX;
        double minWidth;
        double paddingLeft;
    };
    // Start: anchored x 0, size 200 (offset min x -100), min width 50, padding left 10.
    const std::vector<Case> cases = {
        {M::AddAnchoredPositionX, true, 35, -65, 50, 10},
        {M::AddAnchoredPositionX, false, 0, -100, 50, 10},
        {M::ReduceAnchoredPositionX, true, 0, -100, 50, 10},
        {M::ReduceAnchoredPositionX, false, 0, -100, 50, 10},
        {M::AddLayoutMinWidth, true, 0, -100, 85, 10},
        {M::ReduceLayoutMinWidth, false, 0, -100, 50, 10},
        {M::AddOffsetMinX, true, 17.5, -65, 50, 10},
        {M::AddStretchedLeft, true, 17.5, -65, 50, 10},
        {M::AddPaddingLeft, true, 0, -100, 50, 45},
        {M::StretchWidth, true, 17.5, -100, 50, 10},
    };
    // Where a modifier applies, the amount is 35. Moving the position shifts both edges, so the
    // left one goes from -100 to -65. Moving only the left edge narrows the rectangle to 165 and
    // its middle goes to 17.5. Stretching widens it to 235 with the left edge kept at -100, which
    // again puts the middle at 17.5.
    for (const Case& c : cases) {
        platform::ui::Screen::SetCutouts(c.notch ? std::vector<platform::ui::Rect>{{0, 0, 80, 20}}
                                                 : std::vector<platform::ui::Rect>{});
        Object& object = Make("Notched");
        EnsureRect(object).SetSizeDelta({200, 50});
        // The modifier acts when the object becomes active, so the object stays inactive until the
        // size, minimum width, padding and chosen modifier are all in place. Activated earlier, it
        // would act on other values.
        object.SetActive(false);
        object.AddComponent<platform::ui::LayoutElement>().SetMinWidth(50);
        auto& group = object.AddComponent<ui::CenteredGridLayoutGroup>();
        group.SetPadding({.left = 10});
        auto& notcher = object.AddComponent<ui::Notcher>();
        notcher.targetModifier = c.modifier;
        object.SetActive(true);
        // The label names the modifier and the device, as a failing row could not be told from the
        // others by its numbers alone.
        const std::string label =
            std::to_string(static_cast<int>(c.modifier)) + (c.notch ? " notch" : " none");
        const RectTransform& rt = EnsureRect(object);
        EXPECT_DOUBLE_EQ(rt.AnchoredPosition().x, c.anchoredX) << label;
        EXPECT_DOUBLE_EQ(rt.OffsetMin().x, c.offsetMinX) << label;
        EXPECT_DOUBLE_EQ(object.GetComponent<platform::ui::LayoutElement>()->MinWidth(), c.minWidth)
            << label;
        EXPECT_DOUBLE_EQ(group.Padding().left, c.paddingLeft) << label;
        Object::Destroy(object);
        loop.RunFrame();
    }
}

TEST_F(LayoutHelpersTest, NotcherResetsTheRightOffsetOnEveryDevice) {
    // The rectangle is 200 wide around its middle, so its right offset starts at 100 and the
    // expected 0 shows a real change. No cutout is set here, so the reset does not depend on a
    // notch.
    Object& object = Make("Notched");
    EnsureRect(object).SetSizeDelta({200, 50});
    object.SetActive(false);
    object.AddComponent<ui::Notcher>().resetRight = true;
    object.SetActive(true);
    EXPECT_DOUBLE_EQ(EnsureRect(object).OffsetMax().x, 0);
}

TEST_F(LayoutHelpersTest, PlatformDeactivatorHidesOnTheMaskedPlatforms) {
    using platform::device::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        int mask;
        bool invert;
        bool active;
    };
    const std::vector<Case> cases = {
        {RuntimePlatform::Android, 4, false, false},
        {RuntimePlatform::IPhonePlayer, 4, false, true},
        {RuntimePlatform::Android, 4, true, true},
        {RuntimePlatform::IPhonePlayer, 4, true, false},
        {RuntimePlatform::LinuxEditor, 1 | 2, false, false},
        {RuntimePlatform::LinuxPlayer, 4, true, true},  // not supported: logged, left as is
    };
    coretest::DeviceOverride device;
    // Without invert the object hides when its platform is in the mask, with invert when it is
    // not: mask 4 hides Android, and inverted it hides the iPhone. The unsupported platform is
    // tested with invert on, because treating it as merely not in the mask would hide it.
    for (const Case& c : cases) {
        device.SetPlatform(c.platform);
        Object& object = Make("Deactivated");
        // The mask and the invert flag are read on activation, so they are set while the object is
        // inactive.
        object.SetActive(false);
        auto& deactivator = object.AddComponent<ui::PlatformDeactivator>();
        deactivator.mask = c.mask;
        deactivator.invert = c.invert;
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), c.active)
            << platform::device::RuntimePlatformName(c.platform) << " " << c.mask << c.invert;
        Object::Destroy(object);
        loop.RunFrame();
    }
}

TEST_F(LayoutHelpersTest, MimicCopiesMovesAndGimbalUndoesTurns) {
    Object& followed = Make("Followed");
    // The follower is a root object, not a child of the followed one, so only the component can
    // move it.
    Object& follower = Make("Follower");
    auto& mimic = follower.AddComponent<ui::MimicTransform>();
    mimic.rotation = true;
    mimic.SetParent(&followed.GetTransform());
    follower.GetTransform().SetLocalPosition({5, 5, 0});
    // This frame runs before the followed object moves, so that the move is measured from its
    // starting place. The follower then keeps its own offset: 5 + 10 = 15 and 5 - 4 = 1.
    loop.RunFrame();
    followed.GetTransform().SetLocalPosition({10, -4, 0});
    followed.GetTransform().SetLocalEulerAngles({0, 0, 30});
    loop.RunFrame();
    EXPECT_DOUBLE_EQ(follower.GetTransform().LocalPosition().x, 15);
    EXPECT_DOUBLE_EQ(follower.GetTransform().LocalPosition().y, 1);
    EXPECT_DOUBLE_EQ(follower.GetTransform().LocalEulerAngles().z, 30);

    // Moves made while disabled are not copied.
    mimic.SetEnabled(false);
    followed.GetTransform().SetLocalPosition({20, -4, 0});
    mimic.SetEnabled(true);
    loop.RunFrame();
    // Had the move from 10 to 20 been made up for on enabling, x would now be 25.
    EXPECT_DOUBLE_EQ(follower.GetTransform().LocalPosition().x, 15);

    Object& parent = Make("Parent");
    Object& child = Make("Child", &parent);
    child.AddComponent<ui::ChildGimbal>();
    loop.RunFrame();
    parent.GetTransform().SetLocalEulerAngles({0, 0, 30});
    loop.RunFrame();
    // An upright child may read as 0 or as a full turn, so sine and cosine are compared instead of
    // degrees. The sine alone would also accept a half turn.
    const double worldZ = child.GetTransform().WorldRotationZ() * std::numbers::pi / 180;
    EXPECT_NEAR(std::cos(worldZ), 1, 1e-9);
    EXPECT_NEAR(std::sin(worldZ), 0, 1e-9);
}

TEST_F(LayoutHelpersTest, ShrinkWrapTakesTheTallestRectangleBelowIt) {
    Object& wrap = Make("Wrap");
    EnsureRect(wrap).SetSizeDelta({100, 10});
    wrap.AddComponent<ui::ShrinkWrap>();
    Object& a = Make("A", &wrap);
    EnsureRect(a).SetSizeDelta({10, 40});
    Object& deep = Make("Deep", &a);
    EnsureRect(deep).SetSizeDelta({10, 70});
    Object& hidden = Make("Hidden", &wrap);
    EnsureRect(hidden).SetSizeDelta({10, 500});
    hidden.SetActive(false);
    // The children were added after the component, so a frame is needed for it to measure them.
    // The result of 70 comes from the grandchild: direct children alone would give 40, and
    // counting the inactive one 500.
    loop.RunFrame();
    EXPECT_DOUBLE_EQ(EnsureRect(wrap).GetRect().height, 70);
}

TEST_F(LayoutHelpersTest, ImageFitterTakesTheSpritesRatioOrLogsAMissingImage) {
    Object& parent = Make("Tile");
    Object& picture = Make("Picture", &parent);
    picture.SetActive(false);
    auto& image = picture.AddComponent<platform::ui::Image>();
    image.SetSprite(platform::ui::Sprite::Make("art", "art.png", 400, 200, {0, 0, 400, 200}));
    auto& fitter = picture.AddComponent<ui::AspectRatioImageFitter>();
    // The mode and the sprite are set before the object wakes. The ratio is 400 / 200 = 2, and the
    // rectangle's width of 100 then gives a height of 50.
    fitter.SetAspectMode(platform::ui::AspectMode::WidthControlsHeight);
    picture.SetActive(true);
    EXPECT_DOUBLE_EQ(fitter.AspectRatio(), 2);
    EXPECT_DOUBLE_EQ(EnsureRect(picture).GetRect().height, 50);

    Object& bare = Make("Bare", &parent);
    // The capture starts only now, so that it holds just the messages of the object without an
    // image. That object is already active, so its component logs while it is being added and no
    // frame is needed.
    coretest::LogCapture log;
    bare.AddComponent<ui::AspectRatioImageFitter>();
    // At each resize: when it wakes and when it is enabled.
    EXPECT_EQ(log.Texts(platform::engine::LogLevel::Error),
              std::vector<std::string>(2, "Image component is null Tile:Bare"));
}

}  // namespace
}  // namespace layouthelperstest
