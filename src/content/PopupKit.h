#pragma once
// The popup frame (namespace content): the parts every compiled-in popup stands on, under the
// scene's canvas. Backdrop, a dimmed image over the whole canvas that takes the taps behind the
// popup; Window, the popup's panel, centred at its size or stretched over the canvas less a
// margin; in the window, when the look asks for them, Title (a text translated from its slug)
// and CloseButton (a ui::CloseButton box). The window scales away ("exit") when the popup
// closes.
//
//   SceneSkeleton skeleton = MakeSceneSkeleton(scene, "MakeFavorite");
//   auto& popup = skeleton.root->AddComponent<MakeFavoriteScene>();
//   BuildPopup(*skeleton.canvas,
//              {.size = {600, 520}, .close = PopupCloseButton{.position = {250, 210}}},
//              [&](Object& window) {
//                  popup.description = &AddLabel(window, "Description", -40, 540, 26);
//              });
//
// Rules: main thread only; call from a scene builder. `fill` runs after the title and before
// the close button, so the close button is the window's last child: it draws above the content
// and takes the taps where the two meet.

#include <functional>
#include <optional>
#include <string>

#include "content/SceneSkeleton.h"
#include "platform/engine/Vector.h"

namespace ui {
class CloseButton;
class LocalizedText;
}  // namespace ui

namespace content {

struct PopupTitle {
    std::string slug{};
    double y = 0;
    double width = 0;
    double fontSize = 34;
};

struct PopupCloseButton {
    platform::engine::Vector2 position{};
    platform::engine::Vector2 size{60, 60};
    BoxAnchor anchor = BoxAnchor::Centre;
    // A ray-cast target of its own and no click sound, as AddBoxButton makes it.
    bool silent = false;
};

struct PopupLook {
    // The window's size, centred on the canvas.
    platform::engine::Vector2 size{};
    // When set, the window fills the canvas less this margin on every side instead.
    std::optional<double> margin{};
    platform::engine::Color color{0.12, 0.1, 0.18, 1};
    std::optional<PopupTitle> title{};
    std::optional<PopupCloseButton> close{};
    // How long the window takes to scale away; no exit animation when 0.
    double exitSeconds = 0.2;
};

// The parts that the builder fills and wires; title and close are null when the look has none.
struct PopupFrame {
    platform::engine::Object* backdrop = nullptr;
    platform::engine::Object* window = nullptr;
    ui::LocalizedText* title = nullptr;
    ui::CloseButton* close = nullptr;
};

PopupFrame BuildPopup(platform::engine::Object& canvas, const PopupLook& look,
                      const std::function<void(platform::engine::Object& window)>& fill = {});

}  // namespace content
