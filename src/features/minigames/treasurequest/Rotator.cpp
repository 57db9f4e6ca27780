/*
 * Adds to the local z angle in proportion to the frame time, so the speed is independent of the
 * frame rate; a negative rotationSpeed reverses it.
 */
#include "features/minigames/treasurequest/Rotator.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace features::minigames::TreasureQuest {

void Rotator::Update() {
    auto& transform = GetTransform();
    auto angles = transform.LocalEulerAngles();
    angles.z += platform::engine::Time::DeltaTime() * 180 * rotationSpeed;
    transform.SetLocalEulerAngles(angles);
}

}  // namespace features::minigames::TreasureQuest
