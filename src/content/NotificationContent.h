#pragma once
// The compiled-in toast popup "notifications/scenes/Notification" (namespace content): a
// see-through popup on the shared scene frame whose controller, core::scenes::
// NotificationScene, places the toast view under NotificationParent, a strip along the top
// edge of the root canvas; and the bad-connection toast's template
// "notifications/prefabs/Bad Internet Notification", a strip with the translated
// "connection.bad_connection"; and the example toast's template
// "notifications/prefabs/notification example prefab", a strip with the name above the number.
// The popup's jukebox holds the track "Notification" (a half-second clip); registering also
// lets the popup play it (NotificationScene::SetTrackPlayer).
//
//   content::RegisterNotificationContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace content {

// The registry address (content addresses are lower-case).
inline constexpr std::string_view NotificationSceneAddress = "notifications/scenes/notification";
inline constexpr std::string_view BadInternetNotificationAddress =
    "notifications/prefabs/bad internet notification";
inline constexpr std::string_view BadInternetTextSlug = "connection.bad_connection";
inline constexpr std::string_view NotificationSoundName = "notifications/Audio/Notification";
inline constexpr double NotificationSoundSeconds = 0.5;
inline constexpr std::string_view NotificationExampleAddress =
    "notifications/prefabs/notification example prefab";

void RegisterNotificationContent(std::vector<std::string> skinLabels);
void BuildNotificationScene(platform::engine::Scene& scene);
void BuildBadInternetNotification(platform::engine::Object& root);
void BuildNotificationExample(platform::engine::Object& root);

}  // namespace content
