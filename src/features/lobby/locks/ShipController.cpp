/*
 * Moves the ship to the pointer's hit point on each pointer move, and logs the position even when
 * no ship is set.
 */
#include "features/lobby/locks/ShipController.h"

#include <string>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"

namespace features::lobby {

void ShipController::OnPointerMove(const platform::ui::PointerEventData& eventData) {
    // SetLocalPosition is relative to the ship's parent, so the ship lands under the pointer when
    // that parent is the controller's object.
    const auto local = GetObject().GetTransform().InverseTransformPoint(
        eventData.pointerCurrentRaycast.worldPosition);
    foundation::Log::Print("Ship at " + std::to_string(local.x) + ", " + std::to_string(local.y),
                           foundation::LogChannel::Lobby);
    if (ship) {
        ship->GetObject().GetTransform().SetLocalPosition(local);
    }
}

}  // namespace features::lobby
