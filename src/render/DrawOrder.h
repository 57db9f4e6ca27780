#pragma once
// DrawOrder: every graphic the UI model shows, first drawn first (namespace render). It is the
// exact reverse of EventSystem::RaycastAll's order, so what is hit first is drawn last:
// camera canvases by their camera's place in Camera::DrawOrder, then canvases drawn without a
// camera on top of all; within one camera by effective sorting order; within one order in
// hierarchy order (scenes by load order, later siblings and children on top).
//
//   for (const DrawItem& item : CollectDrawItems()) draw(item);
//
// Inactive objects, disabled graphics and canvases that are not drawn give no item. Unlike a
// raycast, graphics that are not raycast targets or sit below a canvas group that blocks no
// raycasts are drawn.
//
// Rules: main thread only; the pointers are valid until the model changes.

#include <vector>

namespace platform::ui {
class Camera;
class Canvas;
class Graphic;
}  // namespace platform::ui

namespace render {

struct DrawItem {
    platform::ui::Graphic* graphic = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    // nullptr: the canvas maps its units straight to screen pixels.
    platform::ui::Camera* camera = nullptr;
};

std::vector<DrawItem> CollectDrawItems();

}  // namespace render
