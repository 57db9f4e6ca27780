#include "core/scenes/DrawMouse.h"

#include "platform/input/Input.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Screen.h"

namespace core::scenes {

void DrawMouse::OnEnable() {
    _gui = platform::ui::ImmediateGui::Subscribe([] {
        const auto mouse = platform::input::Input::MousePosition();
        // The mouse counts from the lower left, the GUI from the top left.
        platform::ui::ImmediateGui::DrawBox(
            {mouse.x, platform::ui::Screen::Height() - mouse.y, Size, Size}, {1, 0, 0, 1});
    });
}

void DrawMouse::OnDisable() {
    _gui.Reset();
}

}  // namespace core::scenes
