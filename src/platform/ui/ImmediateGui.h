#pragma once
// ImmediateGui: drawing straight to the screen each frame, outside the UI model: boxes and
// text lines that a component issues from its GUI handler and that are gone the next frame
// (namespace platform::ui). Development overlays use it (frame time, the mouse marker).
//
//   auto pass = ImmediateGui::Subscribe([] {
//       ImmediateGui::DrawBox({0, 0, 200, 40}, {0, 0, 0, 0.8});
//       ImmediateGui::DrawLabel({10, 0, 190, 20}, "16.7 ms (60 fps)", 16, {1, 1, 1, 1});
//   });
//   auto commands = ImmediateGui::RunPass();   // the renderer, once per drawn frame
//
// Coordinates are screen pixels with the origin at the top left and y growing downwards, as
// a GUI counts them (the UI model counts from the lower left). The renderer runs one pass per
// frame it draws and paints the commands over the UI; without a renderer (headless) no pass
// runs and the handlers are never called. Tests run passes themselves and read the commands.
//
// Rules: main thread only. Draw calls outside a pass are ignored. A handler may subscribe or
// unsubscribe handlers during a pass (Event's rules).

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

struct GuiCommand {
    enum class Kind { Box, Label };
    Kind kind = Kind::Box;
    // Top-left origin, y down.
    Rect rect;
    engine::Color color;
    std::string text;
    int fontSize = 0;
};

class ImmediateGui {
public:
    static engine::Subscription Subscribe(std::function<void()> handler);

    static void DrawBox(const Rect& rect, const engine::Color& color);
    static void DrawLabel(const Rect& rect, std::string text, int fontSize,
                          const engine::Color& color);

    // Calls every handler and gives what they drew, in order.
    static std::vector<GuiCommand> RunPass();
    static bool InPass();
};

}  // namespace platform::ui
