/*
 * Brings a toast on screen and closes the popup after it. NotificationScene takes the toast from
 * its scene parameter, instantiates the template and hands the toast to the view on the template's
 * root. The view fills itself, slides in, waits for the display time, slides out and then closes
 * the scene it stands in. Template loading and animation outlast the calls that start them, so
 * their continuations go through weak references.
 */
#include "core/scenes/NotificationScene.h"

#include <any>

#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace core::scenes {

using foundation::Log;
using platform::engine::Ref;
using platform::engine::Task;
using platform::tween::Tweens;
using platform::ui::RectTransform;

namespace {

// Reads the position again at each step and replaces y alone, so changes to x made meanwhile
// survive. SetTarget ties the tween to the rectangle, which is how Tweens::Kill(rect) finds it.
platform::tween::TweenHandle MoveY(RectTransform& rect, double y, double duration) {
    RectTransform* target = &rect;
    return Tweens::To<double>([target] { return target->AnchoredPosition().y; },
                              [target](double value) {
                                  auto position = target->AnchoredPosition();
                                  position.y = value;
                                  target->SetAnchoredPosition(position);
                              },
                              y, duration)
        .SetTarget(rect);
}

}  // namespace

// --- DefaultNotificationPrefab

RectTransform& DefaultNotificationPrefab::Rect() {
    if (!_rectTransform) {
        _rectTransform = &platform::ui::EnsureRect(GetObject());
    }
    return *_rectTransform;
}

void DefaultNotificationPrefab::Awake() {
    // Hidden until it has its toast; a view first woken by AnimateIn stays shown.
    if (!_notificationBase) {
        GetObject().SetActive(false);
    }
}

void DefaultNotificationPrefab::OnDestroy() {
    // The tweens hold a raw pointer to the rectangle and must end with the view. Both animations
    // go through Rect(), so without a cached rectangle there is no tween to stop.
    if (_rectTransform) {
        Tweens::Kill(*_rectTransform);
    }
}

void DefaultNotificationPrefab::SetNotificationBase(
    std::shared_ptr<NotificationBase> notification) {
    // Stored before AnimateIn activates the object: if that activation is what first runs Awake,
    // Awake must find the toast, or it would hide the view again.
    _notificationBase = std::move(notification);
    if (!_notificationBase) {
        return;
    }
    SetupPrefab(*_notificationBase);
    AnimateIn();
    // The time counts from the start of the slide-in, so DisplayTime includes InDuration.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, AnimateOutId, foundation::Action(this, &DefaultNotificationPrefab::AnimateOut),
        _notificationBase->DisplayTime);
}

void DefaultNotificationPrefab::SetupPrefab(const NotificationBase& /*notification*/) {}

void DefaultNotificationPrefab::CloseNotification() {
    AnimateOut();
}

void DefaultNotificationPrefab::AnimateIn() {
    auto& rect = Rect();
    Tweens::Kill(rect);
    GetObject().SetActive(true);
    // Read before the move to HiddenY, since the template's own position is where the slide ends;
    // read afterwards, it would be HiddenY and the toast would stay out of view.
    const double standing = rect.AnchoredPosition().y;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, HiddenY});
    MoveY(rect, standing, InDuration);
}

void DefaultNotificationPrefab::AnimateOut() {
    // CloseNotification can come before the display time is up; the pending call would otherwise
    // start a second slide-out.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, AnimateOutId);
    auto& rect = Rect();
    Tweens::Kill(rect);
    const Ref<DefaultNotificationPrefab> self(this);
    MoveY(rect, HiddenY, OutDuration).SetEase(platform::tween::Ease::Linear).OnComplete([self] {
        if (auto* view = self.Get()) {
            Tweens::Kill(view->Rect());
            view->CloseOwnScene();
        }
    });
}

// Prefers a controller above the view in the hierarchy and falls back to the first one found in
// the scene. With neither, nothing is closed.
void DefaultNotificationPrefab::CloseOwnScene() {
    auto* controller = GetObject().GetComponentInParent<SceneController>();
    if (!controller) {
        if (auto* scene = GetObject().GetScene()) {
            auto controllers = scene->FindComponents<SceneController>(true);
            controller = controllers.empty() ? nullptr : controllers.front();
        }
    }
    if (controller) {
        controller->CloseScene();
    }
}

// --- NotificationScene

namespace {
// One player shared by all notification scenes, created on first use. While it is empty, Start
// plays nothing.
NotificationScene::TrackPlayer& Player() {
    static NotificationScene::TrackPlayer player;
    return player;
}
}  // namespace

void NotificationScene::SetTrackPlayer(TrackPlayer player) {
    Player() = std::move(player);
}

void NotificationScene::Start() {
    if (auto* box = jukebox.Get(); box && Player()) {
        Player()(*box, std::string(StartTrack));
    }
}

void NotificationScene::Initialize(const SceneParameter& parameter) {
    const std::any* value = parameter.Find(Notification::ParameterKey);
    if (!value) {
        Log::Error("NotificationScene opened, but Scene Parameter: \"notification\" is missing!");
        CloseScene();
        return;
    }
    // The pointer form of any_cast answers null for another type and does not throw, so a wrong
    // type and an empty pointer end in the same error.
    const auto* notification = std::any_cast<std::shared_ptr<NotificationBase>>(value);
    if (!notification || !*notification) {
        Log::Error(
            "NotificationScene opened, but Scene Parameter: \"notification\" is not from type "
            "notificationbase");
        CloseScene();
        return;
    }
    CreateToast(*notification).Forget(foundation::LogChannel::Overlay);
}

// Takes the pointer by value, so the coroutine keeps the toast alive while the template loads,
// after Initialize has returned.
Task<void> NotificationScene::CreateToast(std::shared_ptr<NotificationBase> notification) {
    const Ref<NotificationScene> self(this);
    const std::string address = notification->PrefabAddress;
    platform::engine::Object* instance =
        co_await foundation::AssetManager::InstantiateSkinnedAssetAsync<platform::engine::Object>(
            address, notificationParent.Get(), &GetObject());
    // The scene may have been destroyed during the wait, so from here on it is reached through the
    // reference and not through this. An instance that arrives too late has no scene to show it
    // and is destroyed.
    auto* scene = self.Get();
    if (!scene) {
        if (instance) {
            platform::engine::Object::Destroy(*instance);
        }
        co_return;
    }
    // An empty popup must not stay open, as further toasts are dropped while the scene is open.
    if (!instance) {
        scene->CloseScene();
        co_return;
    }
    auto* view = instance->GetComponent<DefaultNotificationPrefab>();
    if (!view) {
        Log::Error(
            "The notification you want to show doesn't derive from NotificationPrefabBase.\nAlso "
            "make sure, that your notification prefab has its script on the root GameObject!");
        scene->CloseScene();
        co_return;
    }
    view->SetNotificationBase(std::move(notification));
}

}  // namespace core::scenes
