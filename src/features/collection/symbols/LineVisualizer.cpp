/*
 * Lays a line between two points and fades it out frame by frame, then destroys its own object.
 * Visualize places the points and arms the fade; Update does nothing until then.
 */
#include "features/collection/symbols/LineVisualizer.h"

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/LineRenderer.h"

namespace features::collection::Symbols {

void LineVisualizer::Visualize(platform::engine::Vector2 start, platform::engine::Vector2 end) {
    auto* line = lineRenderer.Get();
    if (!line) {
        return;
    }
    const int n = line->PositionCount();
    const double z = GetObject().GetTransform().Position().z;
    for (int i = 0; i < n; ++i) {
        // With 4 points from x = 0 to x = 8 the shares are 0, 0.25, 0.5 and 0.75, which puts the
        // points at 0, 2, 4 and 6.
        const double share = static_cast<double>(i) / n;
        line->SetPosition(
            i, {start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share, z});
    }
    _opacity = 1;
    _fading = true;
}

void LineVisualizer::Update() {
    if (!_fading) {
        return;
    }
    // Tested before the opacity drops, so the frame that brings it to 0 still colours the line and
    // the next one destroys the object. Clearing _fading first keeps a further Update from
    // destroying it again.
    if (_opacity <= 0) {
        _fading = false;
        platform::engine::Object::Destroy(GetObject());
        return;
    }
    // Scaling by the frame time makes the fade last equally long at any frame rate: at 0.05 s a
    // frame the step is 0.1, about ten frames.
    _opacity -= 2 * platform::engine::Time::DeltaTime();
    if (auto* line = lineRenderer.Get()) {
        auto colour = line->StartColor();
        colour.a = _opacity;
        line->SetColors(colour, colour);
    }
}

}  // namespace features::collection::Symbols
