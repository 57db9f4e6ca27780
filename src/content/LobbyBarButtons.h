#pragma once
// Buttons that features put into the lobby's top bars (namespace content). The lobby names
// none of them: a feature registers a builder once, with its content, and every lobby top
// bar gives each builder a slot of its own, right to left from the bar's right end.
//
//   content::RegisterLobbyBarButton("ShopButton", &BuildShopButton);  // the shop's content
//   content::BuildLobbyBarButtons(topBar, 80);  // a lobby top bar, 80 free at its right end
//
// A slot is an object named after the button, LobbyBarButtonSize large and vertically
// centred; the builder fills it. Registering a name again replaces its builder and keeps its
// place.
//
// Rules: main thread only; registrations are process-wide.

#include <functional>
#include <string>

#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}

namespace content {

inline constexpr platform::engine::Vector2 LobbyBarButtonSize{100, 80};
inline constexpr double LobbyBarButtonGap = 20;

using LobbyBarButtonBuilder = std::function<void(platform::engine::Object& slot)>;

void RegisterLobbyBarButton(std::string name, LobbyBarButtonBuilder build);
void UnregisterLobbyBarButton(const std::string& name);

// One slot per registered button, the first at rightInset from the bar's right edge.
void BuildLobbyBarButtons(platform::engine::Object& bar, double rightInset);

}  // namespace content
