#pragma once
// NotificationUsage: shows how a feature uses the toast service (namespace core::scenes).
// When it wakes it shows one example toast with its userName and number, and then one for
// every "notification-example" broadcast (NotificationExample::ShowForBroadcasts) until it is
// destroyed.
//
//   auto& usage = object.AddComponent<NotificationUsage>();   // fields set in the scene
//
// Without a running toast service it does nothing. Its own toast stays 60 seconds, so it is
// placed in no scene of the client: it would hold back every other toast for a minute.
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::scenes {

class NotificationUsage : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string userName = "Player";
    std::int64_t number = 1337;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _broadcasts;
};

}  // namespace core::scenes
