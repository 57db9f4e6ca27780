#pragma once
// NotificationScene and DefaultNotificationPrefab: the popup that shows one toast, and the
// component at the root of every toast view (namespace core::scenes). Notification opens the
// popup "notifications/scenes/Notification" with the scene parameter "notification".
//
//   class AchievementToast : public DefaultNotificationPrefab {
//   public:
//       Ref<SkinableText> title;                     // set in the template
//   protected:
//       void SetupPrefab(const NotificationBase& n) override { title->SetText(...n.Data...); }
//   };
//
// The scene instantiates the toast's template under notificationParent. The view starts
// switched off; once it has its toast it slides in from anchored y 100 to where it stands
// over 1 second, stays DisplayTime seconds, slides back to 100 over 0.2 seconds (linear) and
// then closes its scene. CloseNotification leaves at once.
//
// Errors (the popup closes again): "NotificationScene opened, but Scene Parameter:
// \"notification\" is missing!", "NotificationScene opened, but Scene Parameter:
// \"notification\" is not from type notificationbase", and "The notification you want to show
// doesn't derive from NotificationPrefabBase.\nAlso make sure, that your notification prefab
// has its script on the root GameObject!"; a template that gives no object closes silently.
//
// Sound. When the scene starts it plays its jukebox's track "Notification" through the track
// player that the owner of the jukebox type installs (SetTrackPlayer); without a jukebox or a
// player the toast is silent.
//
// Rules: main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/scenes/Notification.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}

namespace core::scenes {

class DefaultNotificationPrefab : public platform::engine::Component {
public:
    static constexpr double HiddenY = 100;
    static constexpr double InDuration = 1.0;
    static constexpr double OutDuration = 0.2;
    // The delayed action that starts the leave after DisplayTime.
    static constexpr std::string_view AnimateOutId = "notification-out";

    const std::shared_ptr<NotificationBase>& GetNotificationBase() const {
        return _notificationBase;
    }
    // Keeps the toast, SetupPrefab, AnimateIn, and AnimateOut after its DisplayTime.
    void SetNotificationBase(std::shared_ptr<NotificationBase> notification);

    virtual void SetupPrefab(const NotificationBase& notification);
    virtual void CloseNotification();
    virtual void AnimateIn();
    virtual void AnimateOut();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::ui::RectTransform& Rect();
    void CloseOwnScene();

    // On this component's own object, so it lives as long as the component.
    platform::ui::RectTransform* _rectTransform = nullptr;
    std::shared_ptr<NotificationBase> _notificationBase;
};

class NotificationScene : public SceneController {
public:
    static constexpr std::string_view StartTrack = "Notification";
    // Plays the named track of a jukebox component.
    using TrackPlayer =
        std::function<void(platform::engine::Component& jukebox, const std::string& track)>;
    static void SetTrackPlayer(TrackPlayer player);

    // --- Set in the scene
    // Where the toast view is placed.
    platform::engine::Ref<platform::engine::Object> notificationParent;
    // The scene's jukebox (a ui::Jukebox) with the track "Notification".
    platform::engine::Ref<platform::engine::Component> jukebox;

protected:
    void Start() override;
    void Initialize(const SceneParameter& parameter) override;

private:
    platform::engine::Task<void> CreateToast(std::shared_ptr<NotificationBase> notification);
};

}  // namespace core::scenes
