#pragma once
// Shared pieces of the scene and layout helper tests: the foundation loop fixture with a
// 1920 x 1080 screen, and builders for overlay canvases and rects.

#include <string>

#include "../FoundationFixture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace foundationtest {

using platform::engine::Object;
using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::ui::RectTransform;

inline constexpr double kFrame = 1.0 / 60.0;

class SceneTest : public LoopTest {
protected:
    void SetUp() override { platform::ui::Screen::Reset(); }
    void TearDown() override { platform::ui::Screen::Reset(); }

    // A screen-space overlay canvas: its world space is screen space.
    static Object& MakeCanvas(const std::string& name) {
        Object& o = Object::Create(name);
        o.AddComponent<platform::ui::Canvas>();
        return o;
    }

    static Object& MakeRect(const std::string& name, Object* parent, Vector2 size,
                            Vector2 position = {}, Vector2 anchorMin = {0.5, 0.5},
                            Vector2 anchorMax = {0.5, 0.5}, Vector2 pivot = {0.5, 0.5}) {
        Object& o = Object::Create(name, parent);
        RectTransform& rt = platform::ui::EnsureRect(o);
        rt.SetPivot(pivot);
        rt.SetPlacement(anchorMin, anchorMax, position, size);
        return o;
    }

    static RectTransform& RT(Object& o) { return *platform::ui::AsRect(o); }
};

inline void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what,
                       double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

}  // namespace foundationtest
