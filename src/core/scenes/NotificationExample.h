#pragma once
// NotificationExample: the example toast that ships with the toast service (namespace
// core::scenes): a user name and a number, 60 seconds on screen, drawn by the template
// "notifications/prefabs/notification example prefab" (NotificationExamplePrefab at its root).
//
//   service.ShowNotification(std::make_shared<NotificationExample>("Ann", 1337));
//   auto s = NotificationExample::ShowForBroadcasts(service);   // one per broadcast
//
// Broadcasts of type "notification-example" carry the name as "avatarData" / "name" (a text)
// and the number as "number" (a whole number); one that lacks either is logged as a warning
// and shows nothing.
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/scenes/Notification.h"
#include "platform/engine/Event.h"

namespace core::scenes {

class NotificationExample : public NotificationBase {
public:
    static constexpr std::string_view Address = "notifications/prefabs/notification example prefab";
    static constexpr std::string_view BroadcastType = "notification-example";
    static constexpr std::string_view NameKey = "nameToDisplay";
    static constexpr std::string_view NumberKey = "numberToDisplay";
    static constexpr float Seconds = 60;

    NotificationExample(std::string nameToDisplay, std::int64_t numberToDisplay);

    // The toast a "notification-example" payload asks for; null when it cannot be read.
    static std::shared_ptr<NotificationExample> FromBroadcast(
        const foundation::json::Value& payload);
    // Shows the toast of every "notification-example" broadcast the service passes on, for as
    // long as the subscription lives.
    static platform::engine::Subscription ShowForBroadcasts(Notification& service);
};

}  // namespace core::scenes
