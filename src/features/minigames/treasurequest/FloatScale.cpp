/*
 * Sets the scale on every update from the time spent running; stopping resets that time to zero,
 * so the next run starts the swing from its beginning.
 */
#include "features/minigames/treasurequest/FloatScale.h"

#include "features/minigames/treasurequest/ThrowMath.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace features::minigames::TreasureQuest {

void FloatScale::Update() {
    if (!run) {
        _elapsedTime = 0;
        GetTransform().SetLocalScale(scaleA);
        return;
    }
    _elapsedTime += platform::engine::Time::DeltaTime();
    GetTransform().SetLocalScale(FloatScaleAt(scaleA, scaleB, _elapsedTime, speed, frequency));
}

}  // namespace features::minigames::TreasureQuest
