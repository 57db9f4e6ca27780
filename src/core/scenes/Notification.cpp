/*
 * Filters incoming broadcasts and opens the toast popup on request; the two paths are separate and
 * meet in the features that listen. A broadcast goes from the socket through BroadcastParser to
 * ParseMessage, which checks its shape, then the player's name, then the cooldown, and raises
 * NotificationReceived. ShowNotification checks that the app can show the toast and passes it on
 * as a scene parameter. The state kept between broadcasts is the time at which each type last
 * passed.
 */
#include "core/scenes/Notification.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/socket/IMessageParser.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Time.h"

namespace core::scenes {

using foundation::Log;

namespace {

// Asked anew at each check and not stored with the entries, so a changed cooldown also applies to
// types already recorded.
std::chrono::seconds CoolDown() {
    if (auto* data = data::DataManager::Running()) {
        return data->RemoteConfig().NotificationCoolDown();
    }
    return Notification::DefaultCoolDown;
}

// Whole milliseconds, so that equal spans compare equal whatever the clock's fractions.
std::int64_t MonotonicNow() {
    return std::llround(platform::engine::Time::RealtimeSinceStartup() * 1000.0);
}

// Hands the socket's broadcasts to the service while it lives; the socket may outlive it.
class BroadcastParser final : public network::IMessageParser {
public:
    explicit BroadcastParser(Notification& service) : _service(&service) {}
    void ParseMessage(const foundation::json::Value& message) override {
        if (auto* service = _service.Get()) {
            service->ParseMessage(message);
        }
    }

private:
    platform::engine::Ref<Notification> _service;
};

// Bytes of multi-byte UTF-8 characters count as letters: in names they nearly always are.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// Looks at the bytes on either side of each match; the text's start and end count as boundaries.
// In "1200 12" the word "12" first matches at 0, where the following '0' rules it out, then at 5,
// where a space and the end let it through.
bool ContainsWord(std::string_view text, std::string_view word) {
    if (word.empty()) {
        return false;
    }
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        const bool before = at > 0 && IsWordByte(text[at - 1]);
        const bool after = end < text.size() && IsWordByte(text[end]);
        if (!before && !after) {
            return true;
        }
    }
    return false;
}

// How a text appears inside JSON text: escaped, without its quotes.
std::string AsInJson(const std::string& text) {
    // The payload is searched as dumped JSON, so the name needs the same escaping: A"b is dumped
    // as "A\"b" and becomes A\"b once the outer quotes are cut off.
    const std::string quoted = foundation::json::Value(text).Dump();
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : std::string();
}

}  // namespace

Notification::Notification(network::CasinoSocket* socket, Services services)
    : _services(std::move(services)) {
    _running = this;
    _notificationTypesToLastInvocation.emplace(StartCoolDownType, MonotonicNow());
    if (socket) {
        socket->AddParser(std::string(BroadcastKey), std::make_shared<BroadcastParser>(*this));
    }
}

void Notification::ParseMessage(const foundation::json::Value& message) {
    if (!message.IsObject()) {
        return;
    }
    const auto payload = message.Find("payload");
    if (!payload || !payload->IsObject()) {
        return;
    }
    const auto type = payload->Find("type");
    if (!type || type->IsNull()) {
        return;
    }
    // The order matters: IsNotificationOnCooldown records the time when it answers false. Asked
    // first, it would let a broadcast about the player start the cooldown for its whole type.
    if (!IsUserNotification(*payload) && IsNotificationOnCooldown(*payload)) {
        return;
    }
    // The type may be any JSON value but null; listeners get it as text, in the same form as the
    // cooldown's key.
    NotificationReceived.Raise(type->ToText(), *payload);
}

void Notification::ShowNotification(std::shared_ptr<NotificationBase> notification) {
    const auto& services = ScenesManager::Services();
    // An isStarted that is not set counts as started.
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
    scenes->KeepBelowPopups(std::string(SceneAddress));
    // The parameter has to hold exactly a shared_ptr<NotificationBase>, because
    // NotificationScene::Initialize casts to that type; a shared_ptr to a derived class would be
    // turned down there.
    scenes->ShowPopupScene(std::string(SceneAddress),
                           SceneParameter(std::string(ParameterKey), std::move(notification)));
}

bool Notification::IsUserNotification(const foundation::json::Value& payload) const {
    Player player;
    if (_services.player) {
        player = _services.player();
    } else if (auto* data = data::DataManager::Running()) {
        player = {data->User().Id(), data->User().UserName()};
    }
    // With neither id nor name nothing can match, so the payload is not dumped. One of the two is
    // enough to go on.
    if (player.id.empty() && player.name.empty()) {
        return false;
    }
    const std::string text = payload.Dump();
    return (!player.id.empty() && ContainsWord(text, AsInJson(player.id))) ||
           (!player.name.empty() && ContainsWord(text, AsInJson(player.name)));
}

bool Notification::IsNotificationOnCooldown(const foundation::json::Value& payload) {
    const auto type = payload.Find("type");
    // Payloads without a type share the entry under the empty key. ParseMessage has already
    // dropped those, but this method can also be called directly.
    const std::string key = type ? type->ToText() : std::string();
    const std::int64_t now = MonotonicNow();
    auto it = _notificationTypesToLastInvocation.find(key);
    // With 8 minutes (480,000 ms) and a last pass at 1,000, a broadcast at 480,999 is held back,
    // as 479,999 is less, and one at 481,000 passes. Those held back do not move the recorded
    // time, so a steady stream still gets one through per cooldown.
    if (it != _notificationTypesToLastInvocation.end() &&
        std::chrono::milliseconds(now - it->second) < CoolDown()) {
        return true;
    }
    _notificationTypesToLastInvocation.insert_or_assign(key, now);
    return false;
}

}  // namespace core::scenes
