/*
 * Ties the gem race to the event framework and owns the life of its competition service. Activate
 * creates the service from the configuration, and Deactivate and OnDestroy close it; in between,
 * the teasers reach it through LiveService, which may be null. The remaining methods are small
 * helpers for the views: opening the info overlay, measuring time against the server's clock and
 * fetching avatars.
 */
#include "features/competitions/diamondbash/DiamondBashEvent.h"

#include <stdexcept>
#include <utility>

#include "core/config/Config.h"
#include "core/data/AvatarDataCache.h"
#include "core/data/DataManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"

namespace features::competitions::DiamondBash {

namespace {

// The entry SocketAddress reads, so that a missing one fails the activation.
std::string_view SocketKey() {
    // Without a running configuration the live entry is assumed.
    const auto* config = core::Configuration::Config::Running();
    const bool live = config == nullptr ||
                      config->ApiServer() == core::Configuration::ApiServiceConfig::Server::LIVE;
    return live ? "socket" : "socket_dev";
}

}  // namespace

std::optional<core::feature::TeaserList> Event::GetLobbyTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Lobby, std::string(LobbyTeaserAddress));
}

bool Event::HasUserNotification() const {
    return _service && _service->RoundReward().has_value();
}

void Event::OpenInfoScene() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(InfoSceneAddress));
    }
}

// Both times are whole seconds before subtracting: an end of 90 500 ms counts as 90, so at server
// second 85 the result is 5.
std::int32_t Event::GetServerDelay(std::int64_t endTime) {
    const std::int64_t end = foundation::UnixTime::FromMilliseconds(endTime);
    const std::int64_t now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    return static_cast<std::int32_t>(end - now);
}

// The callback may run before this method returns, when the avatar is cached. Otherwise the user
// id is copied into the load's handler, as the caller's string may be gone by then.
void Event::GetAvatar(const std::string& userId, AvatarCallback callback) {
    core::data::AvatarDataCache::AvatarPtr cached;
    if (core::data::AvatarDataCache::TryGet(userId, cached)) {
        callback(cached);
        return;
    }
    core::data::AvatarDataCache::Load(
        {userId}, [userId, callback = std::move(callback)](
                      const core::data::AvatarDataCache::AvatarMap& /*loaded*/) {
            core::data::AvatarDataCache::AvatarPtr data;
            if (core::data::AvatarDataCache::TryGet(userId, data)) {
                callback(data);
            }
        });
}

void Event::Activate(bool /*addTeaserable*/) {
    // A failure below must not leave the teasers with the closed service of the last activation.
    _service.reset();
    // The incoming flag is ignored. The base runs before the configuration is checked, so the
    // throw below comes after its work is done.
    BaseEvent<Event>::Activate(true);
    const auto output = ParseOutputData();
    const auto key = SocketKey();
    if (!output.IsObject() || !output.Find(key)) {
        throw std::runtime_error("Gem race configuration without \"" + std::string(key) + "\"");
    }
    _service = MakeService(output);
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    CloseService();
}

// Can follow Deactivate, so CloseService has to cope with an already closed service.
void Event::OnDestroy() {
    CloseService();
    BaseEvent<Event>::OnDestroy();
}

}  // namespace features::competitions::DiamondBash
