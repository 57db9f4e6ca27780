/*
 * Turns a tap on the teaser into a game start, reading the slug from the event at the moment of
 * the tap.
 */
#include "features/lobby/dropslot/LobbyTeaser.h"

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace features::lobby::DropSlot {

void LobbyTeaser::Clicked() {
    const auto* event = Event::Instance();
    auto* data = core::data::DataManager::Running();
    // The slug is empty before the event's activation and when its output data names no slot.
    if (!event || event->GameSlug().empty() || !data) {
        foundation::Log::Warning("Drop slot teaser tapped without the event's slot",
                                 features::lobby::DropSlot::LogChannelName);
        return;
    }
    data->Games().Play(event->GameSlug());
}

}  // namespace features::lobby::DropSlot
