/*
 * Builds the example toast and connects it to the broadcasts. ShowForBroadcasts listens to the
 * service, FromBroadcast turns a matching payload into a toast or null, and the toast goes back to
 * the same service to be shown.
 */
#include "core/scenes/NotificationExample.h"

#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"

namespace core::scenes {

NotificationExample::NotificationExample(std::string nameToDisplay, std::int64_t numberToDisplay) {
    PrefabAddress = std::string(Address);
    DisplayTime = Seconds;
    Data.emplace(std::string(NameKey), std::move(nameToDisplay));
    // Stored as std::int64_t, the type under which NotificationExamplePrefab reads it back.
    Data.emplace(std::string(NumberKey), numberToDisplay);
}

std::shared_ptr<NotificationExample> NotificationExample::FromBroadcast(
    const foundation::json::Value& payload) {
    const auto avatar = payload.Find("avatarData");
    // An avatarData that is absent or not an object gives an empty name, so both cases end in the
    // warning below.
    const auto name = avatar && avatar->IsObject() ? avatar->Find("name")
                                                   : std::optional<foundation::json::Value>();
    const auto number = payload.Find("number");
    if (!name || !name->IsString() || !number ||
        number->GetType() != foundation::json::Value::Type::Integer) {
        foundation::Log::Warning(
            "Notification example broadcast without a text avatarData.name and a whole number "
            "\"number\"; no toast.");
        return nullptr;
    }
    return std::make_shared<NotificationExample>(name->AsString(), number->AsInt64());
}

platform::engine::Subscription NotificationExample::ShowForBroadcasts(Notification& service) {
    // The handler holds a weak reference, so it does not keep the service alive and does nothing
    // once the service is gone.
    const platform::engine::Ref<Notification> weak(&service);
    return service.NotificationReceived.SubscribeScoped(
        [weak](const std::string& type, const foundation::json::Value& payload) {
            auto* notifications = weak.Get();
            if (!notifications || type != BroadcastType) {
                return;
            }
            if (auto toast = FromBroadcast(payload)) {
                notifications->ShowNotification(std::move(toast));
            }
        });
}

}  // namespace core::scenes
