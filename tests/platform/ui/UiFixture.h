/*
 * Supplies UI tests with a loop, a clean screen, builders for object trees and comparisons with a
 * small tolerance. A test makes a canvas first, hangs rects or images under it, and runs the loop
 * when it needs a frame. The builders return references to the new objects, so calls can be
 * chained to add components. FromTopLeft turns the y-up layout coordinates into distances from the
 * parent's upper-left corner, which ExpectRect can then compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace uitest {

using namespace platform::engine;
using namespace platform::ui;
using platform::ui::Rect;

// A loop on a manual clock, a 1920 x 1080 screen, and builders for UI trees.
class UiTest : public ::testing::Test {
protected:
    // Must stay declared above the loop, which is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    ManualClock clock;
    Loop loop{clock};

    // The screen is static state shared by the tests of one process, so it is reset on both sides
    // of a test. An override that sets its own resolution has to call this first, or the reset
    // would undo it.
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }

    // Canvases made without an order share order 0; pass a higher one to place a canvas over the
    // others.
    Object& MakeCanvas(const std::string& name, int order = 0) {
        Object& o = Object::Create(name);
        o.AddComponent<Canvas>().SetSortingOrder(order);
        return o;
    }

    // A rect child: size delta, anchored position, anchors and pivot as given.
    Object& MakeRect(const std::string& name, Object& parent, Vector2 size, Vector2 position = {},
                     Vector2 anchorMin = {0.5, 0.5}, Vector2 anchorMax = {0.5, 0.5},
                     Vector2 pivot = {0.5, 0.5}) {
        Object& o = Object::Create(name, &parent);
        RectTransform& rt = EnsureRect(o);
        rt.SetPivot(pivot);
        rt.SetPlacement(anchorMin, anchorMax, position, size);
        return o;
    }

    // A rect with an image that catches hits.
    Object& MakeImage(const std::string& name, Object& parent, Vector2 size,
                      Vector2 position = {}) {
        Object& o = MakeRect(name, parent, size, position);
        o.AddComponent<Image>();
        return o;
    }

    // The object must already have a rect transform, as the result of AsRect is dereferenced
    // unchecked.
    static RectTransform& RT(Object& o) { return *AsRect(o); }
};

// The child's rect measured from its parent's upper-left corner: x right, y down.
inline Rect FromTopLeft(Object& child) {
    // Position plus own rect gives the child's edges in the parent's space. For a parent rect of
    // (-50, -50, 100, 100) and a child rect of (-10, -5, 20, 10) at position (0, 0), x is 0 - 10 +
    // 50 = 40 and y is 50 - (0 + 5) = 45. Rotation and scale of the child are not taken into
    // account, and the child needs a parent with a rect.
    RectTransform& rt = *AsRect(child);
    const Rect parent = rt.ParentRect()->GetRect();
    const Rect own = rt.GetRect();
    const Vector3 p = rt.LocalPosition();
    return {p.x + own.x - parent.x, parent.YMax() - (p.y + own.YMax()), own.width, own.height};
}

// Each side is checked on its own without stopping the test, so one failure still shows the other
// three values.
inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr double kTolerance = 1e-6;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

inline void ExpectVector(Vector3 actual, Vector3 expected, const std::string& what) {
    constexpr double kTolerance = 1e-6;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Both sides get z = 0, so the third comparison holds by construction.
inline void ExpectVector(Vector2 actual, Vector2 expected, const std::string& what) {
    ExpectVector(Vector3{actual.x, actual.y, 0}, Vector3{expected.x, expected.y, 0}, what);
}

}  // namespace uitest
