#pragma once
// RudevavWheel::Feature: the wheel of a won rudevav, and the toasts of other players' rudevav
// wins (namespace features::lobby::RudevavWheel).
//
// Start-up: registers as the main socket's parser of "suite_user_rudevavWheel", listens to the
// toast service's broadcasts and sends "rudevav-wheel/init"; collectable wheel data in its
// answer is offered at once, later wheel data comes with the pushes ({"payload": {"data":
// <wheel data>}}).
//
// HandleResponse: wheel data that is collectable ("COLLECTABLE" or "NEW") and has wheel
// values queues the overlay of its Type (WheelSceneAddress) with the scene parameter
// "RudevavWheelData" (a RudevavWheelResponseData); the wheel waits until the current overlay
// has closed. Anything else opens nothing.
//
// Broadcasts of type "rudevav" ({"avatarData": {"name"}, "gameSlug", "amount"}) show a
// RudevavNotification for the catalogue's game of the slug; without a game the error
// "Received rudevav for an unknown game: <slug>" is logged and nothing shows.
//
// Rules: main thread only. Answers and pushes after the feature is gone do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "core/network/requests/games/RudevavWheelResponseData.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace core::scenes {
class Notification;
class NotificationBase;
}  // namespace core::scenes
namespace foundation::json {
class Value;
}

namespace features::lobby::RudevavWheel {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using WheelData = core::network::RudevavWheelResponseData;

    static constexpr std::string_view SocketKey = "suite_user_rudevavWheel";
    static constexpr std::string_view NotificationType = "rudevav";
    static constexpr std::string_view ParameterKey = "RudevavWheelData";
    static constexpr std::string_view JokerWheelAddress =
        "rudevavwheel/joker/scenes/JokerRudevavWheel";
    static constexpr std::string_view JumboWheelAddress =
        "rudevavwheel/jumbo/scenes/JumboRudevavWheel";
    static constexpr std::string_view NormalWheelAddress =
        "rudevavwheel/normal/scenes/RudevavWheel";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // App::Notifications, whose broadcasts the feature follows. Empty:
        // Notification::Running().
        std::function<core::scenes::Notification*()> notifications;
        // Notification::ShowNotification. Empty: the followed service's.
        std::function<void(std::shared_ptr<core::scenes::NotificationBase> toast)> showNotification;
        // ScenesManager::QueueOverlayScene. Empty: the running scene manager's.
        std::function<void(const std::string& address, foundation::SceneParameter parameter)>
            queueOverlayScene;
        // Session::Reload(force), after a good collect. Empty: nothing.
        std::function<void(bool force)> reloadSession;

        // "RudevavWheelServices.<member>" of every empty member that has no default.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // The wheel scene of a wheel type: "joker", "jumbo", anything else the normal wheel.
    static std::string_view WheelSceneAddress(std::string_view type);

    void HandleResponse(const std::optional<WheelData>& data);
    // One push of SocketKey (the whole message).
    void ParseMessage(const foundation::json::Value& message);
    void OnNotificationReceived(const std::string& type, const foundation::json::Value& payload);

    // A wheel whose collect the backend took (the wheel scene reports it).
    void RecordCollect(const WheelData& data);
    int CollectCount() const { return _collectCount; }
    std::int64_t LastCollectedAmount() const { return _lastCollected; }

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    int _collectCount = 0;
    std::int64_t _lastCollected = 0;
    platform::engine::Subscription _notifications;
};

}  // namespace features::lobby::RudevavWheel
