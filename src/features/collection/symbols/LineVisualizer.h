#pragma once
// LineVisualizer: the line drawn along a cut of the booster pack, fading out in about half a
// second (namespace features::collection::Symbols).
//
//   auto& line = prefab(cutterObject);
//   line.Visualize(start, end);      // world points; the object is destroyed once faded
//
// Point i of the line's n points is start + (end - start) * i / n at the visualiser's depth,
// so the last point stops one n-th short of the end. Each frame after Visualize the opacity
// (from 1) drops by twice the frame's duration and goes into the line's start and end colours
// (keeping the start colour's red, green and blue); the first frame that finds it at 0 or below
// destroys the visualiser's object.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::ui {
class LineRenderer;
}

namespace features::collection::Symbols {

class LineVisualizer : public platform::engine::Component {
public:
    platform::engine::Ref<platform::ui::LineRenderer> lineRenderer;

    void Visualize(platform::engine::Vector2 start, platform::engine::Vector2 end);
    double Opacity() const { return _opacity; }

protected:
    void Update() override;

private:
    bool _fading = false;
    double _opacity = 1;
};

}  // namespace features::collection::Symbols
