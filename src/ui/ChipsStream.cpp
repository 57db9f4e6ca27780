/*
 * Checks that a target is set, picks the origin and hands both positions to the shared effect;
 * Start goes through MakeItRain too, so an automatic flight needs end set by then.
 */
#include "ui/ChipsStream.h"

#include "foundation/Log.h"
#include "foundation/assets/Effects.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace ui {

void ChipsStream::Start() {
    if (flyOnAwake) {
        MakeItRain();
    }
}

void ChipsStream::MakeItRain() {
    if (!end) {
        foundation::Log::Error("ChipsStream on '" + GetObject().Name() + "' has no end to fly to");
        return;
    }
    const platform::engine::Transform& from = start ? *start : GetTransform();
    foundation::Effects::ChipsStream(from.Position(), end->Position(), amount, time, flyLinear);
}

}  // namespace ui
