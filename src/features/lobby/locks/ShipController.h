#pragma once
// ShipController and Ship: the lobby mini-game area's ship that follows the pointer (namespace
// features::lobby). Ship is an empty marker; the controller moves it to the pointer's current
// hit, converted into the controller's local space, and prints that position.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace platform::ui {
class PointerEventData;
}

namespace features::lobby {

class Ship : public platform::engine::Component {};

class ShipController : public platform::engine::Component {
public:
    // --- Set in the scene
    Ship* ship = nullptr;

    void OnPointerMove(const platform::ui::PointerEventData& eventData);
};

}  // namespace features::lobby
