/*
 * Opens the gift popup on activation when the current heartbeat carries an unbooked gift. The base
 * activation runs first and happens whether or not there is a gift to offer. Nothing is marked
 * here as shown or booked.
 */
#include "features/minigames/xmasgift/XMasGiftEvent.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/ScenesManager.h"

namespace features::minigames::XMasGift {

bool Event::IsEvent(const Config& config) const {
    return config.EventType == "XMAS-GIFT";
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    const auto* data = core::data::DataManager::Running();
    const auto& heartbeat = data ? data->CurrentHeartbeat() : nullptr;
    const auto* response = heartbeat ? heartbeat->Response().get() : nullptr;
    // Each lookup above passes null on, so this one test covers no data manager, no heartbeat, no
    // response and no gift record.
    if (!response || !response->XmasGift || response->XmasGift->Booked) {
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        // The record travels under GiftParameter, the key the popup's Initialize reads, so the
        // popup needs no heartbeat lookup of its own.
        scenes->ShowPopupScene(
            std::string(PopupAddress),
            foundation::SceneParameter(std::string(GiftParameter), *response->XmasGift));
    }
}

}  // namespace features::minigames::XMasGift
