/*
 * Reads the raffle item count from the server and opens the main scene from the answer.
 * OpenMainScene passes SendGetRequest a callback, and the event stores the count and marks itself
 * dirty before that callback runs, so the scene opens on the fresh amount.
 */
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"

#include <memory>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/minigames/xmaslottery/XmasLotteryRequests.h"
#include "features/profile/profile/ProfileFeature.h"
#include "platform/engine/Ref.h"

namespace features::minigames::XmasLottery {

bool Event::IsEvent(const Config& config) const {
    return config.EventType == "raffle-item" && config.SubType == "xmas23";
}

void Event::OpenMainScene(const std::string&) {
    SendGetRequest([](std::int32_t) {
        if (auto* scenes = core::scenes::ScenesManager::Running()) {
            scenes->ShowOverlayScene(std::string(MainSceneAddress));
        }
    });
}

void Event::SendGetRequest(std::function<void(std::int32_t)> done) {
    // The answer can arrive after the event is destroyed, so the callback holds a Ref and tests it
    // instead of capturing a bare pointer.
    const platform::engine::Ref<Event> self(this);
    std::make_shared<GetRequest>()->Request([self, done = std::move(done)](const auto& response) {
        auto* event = self.Get();
        // An answer without Data keeps the previous amount.
        if (!event || !response || !response->Data) {
            return;
        }
        event->_amount = response->Data->Amount;
        event->SetDirty();
        if (done) {
            done(event->_amount);
        }
    });
}

void Event::OpenProfileAtCosmetics() {
    if (auto* profile = profile::ProfileV2::Feature::Instance()) {
        profile->OpenMainScene(profile::ProfileV2::ViewType::Avatar);
    }
}

}  // namespace features::minigames::XmasLottery
