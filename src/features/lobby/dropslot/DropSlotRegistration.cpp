// The drop slot event: the event, its scenes and teasers, and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/dropslot/DropLine.h"
#include "features/lobby/dropslot/DropSlotContent.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotLogChannel.h"

CASINO_FEATURE_REGISTRATION(lobby, dropslot) {
    namespace DropSlot = features::lobby::DropSlot;
    registration.AddComponent<DropSlot::Event>("DropSlot", "drop-slot", 310);
    registration.AddContent(&DropSlot::RegisterDropSlotContent);
    registration.AddLogChannel(DropSlot::LogChannelName);
    registration.AddPlayerLine<DropSlot::DropLine>();
}
