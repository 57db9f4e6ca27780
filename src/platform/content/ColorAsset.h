#pragma once
// ColorAsset: a named colour, optionally with a four-corner gradient, read from JSON.
//
//   {"color": "#FFD700FF"}
//   {"color": [1, 1, 1, 1], "colorGradient": true, "colorMode": "FourCornersGradient",
//    "topLeft": "#FF0000", "topRight": "#00FF00", "bottomLeft": "#0000FF",
//    "bottomRight": "#FFFFFF"}
//
// Colours are "#RRGGBB", "#RRGGBBAA" or arrays of 3 or 4 numbers 0..1. Absent keys: colour
// opaque white, no gradient, corners opaque white, mode "Single".
// Rules: immutable; see Asset.

#include <string>

#include "platform/content/Asset.h"
#include "platform/engine/Vector.h"

namespace platform::content {

struct ColorGradient {
    engine::Color topLeft;
    engine::Color topRight;
    engine::Color bottomLeft;
    engine::Color bottomRight;
    std::string mode = "Single";
};

class ColorAsset final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::Color;

    ColorAsset(std::string name, engine::Color color, bool colorGradient, ColorGradient gradient)
        : Asset(std::move(name)),
          _color(color),
          _colorGradient(colorGradient),
          _gradient(std::move(gradient)) {}

    ResourceType Type() const override { return kType; }
    engine::Color GetColor() const { return _color; }
    // Whether the corner colours apply too, as a gradient over the plain colour.
    bool HasColorGradient() const { return _colorGradient; }
    const ColorGradient& Gradient() const { return _gradient; }

private:
    engine::Color _color;
    bool _colorGradient;
    ColorGradient _gradient;
};

}  // namespace platform::content
