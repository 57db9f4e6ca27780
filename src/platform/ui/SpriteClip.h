#pragma once
// SpriteClip: the part of its object's picture that is shown, a convex polygon in the rect's
// local space (namespace platform::ui). The sprite cutter sets it on both sides of a cut; the
// renderer draws the image's triangles clipped to it.
//
//   auto& clip = pack.AddComponent<SpriteClip>();
//   clip.SetPolygon({{-50, -50}, {50, -50}, {0, 50}});   // only this triangle of the picture
//   clip.Contains({0, 0});                                // true
//
// An empty polygon (the default) clips nothing. Points are taken counter-clockwise or
// clockwise as given; fewer than 3 points show nothing.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace platform::ui {

class SpriteClip : public engine::Component {
public:
    const std::vector<engine::Vector2>& Polygon() const { return _polygon; }
    // Replaces the polygon and marks the object's graphic for redraw.
    void SetPolygon(std::vector<engine::Vector2> points);
    bool IsClipping() const { return !_polygon.empty(); }
    // Whether the local point lies inside the polygon (or anywhere when nothing is clipped).
    bool Contains(engine::Vector2 local) const;

private:
    std::vector<engine::Vector2> _polygon;
};

}  // namespace platform::ui
