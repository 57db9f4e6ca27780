#include "core/scenes/Notification.h"

#include "core/data/DataManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/json/JsonValue.h"

namespace core::scenes {

using foundation::Log;

namespace {

std::chrono::seconds CoolDown() {
    if (auto* data = data::DataManager::Running()) {
        return data->RemoteConfig().NotificationCoolDown();
    }
    return Notification::DefaultCoolDown;
}

std::int64_t DeviceNow() {
    return foundation::UnixTime::CurrentTime();
}

}  // namespace

Notification::Notification() {
    _notificationTypesToLastInvocation.emplace(StartCoolDownType, DeviceNow());
}

void Notification::ShowNotification(std::shared_ptr<NotificationBase> notification) {
    const auto& services = ScenesManager::Services();
    if (services.isStarted && !services.isStarted()) {
        return;
    }
    auto* scenes = ScenesManager::Running();
    if (!scenes) {
        return;
    }
    if (!notification || notification->PrefabAddress.empty()) {
        Log::Error("Your NotificationBase implementation has no prefab defined!");
        return;
    }
    if (!foundation::AssetManager::DoesAddressableExist(notification->PrefabAddress)) {
        Log::Error("Your Notification Prefab addressable '" + notification->PrefabAddress +
                   "' is missing!");
        return;
    }
    scenes->ShowPopupScene(std::string(SceneAddress),
                           SceneParameter(std::string(ParameterKey), std::move(notification)));
}

bool Notification::IsNotificationOnCooldown(const foundation::json::Value& payload) {
    const auto type = payload.Find("type");
    const std::string key = type ? type->ToText() : std::string();
    const std::int64_t now = DeviceNow();
    auto it = _notificationTypesToLastInvocation.find(key);
    if (it != _notificationTypesToLastInvocation.end() &&
        std::chrono::seconds(now - it->second) < CoolDown()) {
        return true;
    }
    _notificationTypesToLastInvocation.insert_or_assign(key, now);
    return false;
}

}  // namespace core::scenes
