#pragma once
// Rect: an axis-aligned rectangle (x, y of the lower-left corner, width, height), the value
// type of UI geometry. Y grows upwards, as in the UI's local spaces and on the screen.
//
//   Rect r{-50, -25, 100, 50};
//   r.Center();                  // (0, 0)
//   r.Contains({49.9, 0});       // true; the max edges are outside
//
// Rules: a plain value; no invariants (a negative size is kept as given).

#include "platform/engine/Vector.h"

namespace platform::ui {

using engine::Vector2;

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double XMin() const { return x; }
    double YMin() const { return y; }
    double XMax() const { return x + width; }
    double YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // Min edges inside, max edges outside, so neighbouring rects never both contain a point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::ui
