#pragma once
// LineRenderer: a line through a fixed number of world points, drawn as a strip whose colour
// runs from StartColor to EndColor (namespace platform::ui).
//
//   auto& line = Object::Create("Cut", canvas).AddComponent<LineRenderer>(8);
//   line.SetPosition(0, {0, 0, 0});
//   line.SetColors({1, 1, 1, 1}, {1, 1, 1, 0.5});
//   line.SetWidth(6);                                  // screen pixels
//
// The point count is fixed when the component is made (at least 2); a position index
// outside 0 .. PositionCount() - 1 is ignored. Lines take no pointer hits.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Vector.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class LineRenderer : public Graphic {
public:
    explicit LineRenderer(int positionCount = 2);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    const std::vector<engine::Vector3>& Positions() const { return _positions; }
    engine::Vector3 GetPosition(int index) const;
    void SetPosition(int index, engine::Vector3 world);

    Color StartColor() const { return _start; }
    Color EndColor() const { return _end; }
    void SetColors(Color start, Color end);
    void SetStartColor(Color color) { SetColors(color, _end); }
    void SetEndColor(Color color) { SetColors(_start, color); }

    double Width() const { return _width; }
    void SetWidth(double pixels);

    bool Raycast(Vector2 screenPoint, const Camera* camera) const override;

private:
    std::vector<engine::Vector3> _positions;
    Color _start{1, 1, 1, 1};
    Color _end{1, 1, 1, 1};
    double _width = 4;
};

}  // namespace platform::ui
