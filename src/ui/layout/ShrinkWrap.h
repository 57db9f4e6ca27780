#pragma once
// ShrinkWrap: fits its own height to its content. Each late step, with wrapY, its height
// becomes the tallest height among the active rectangles below it (itself excluded), set
// with its current anchors; with none it keeps its height. wrapX has no effect (kept for
// the scenes that set it); `warning` is a note for whoever edits the scene.

#include <string>

#include "platform/engine/Component.h"

namespace ui {

class ShrinkWrap : public platform::engine::Component {
public:
    // --- Set in the scene
    bool wrapX = false;
    bool wrapY = true;
    std::string warning;

protected:
    void LateUpdate() override;
};

}  // namespace ui
