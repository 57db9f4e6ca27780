/*
 * Ties the game's life cycle to its socket. Activation requests the socket address, the answer
 * opens the service, and the service's signals are stored in _data and mark the event dirty.
 * Because the answer comes later, a weakly held event and the _generation counter decide whether
 * it still applies. Player actions travel the other way as separate requests, and popups go
 * through the scene manager.
 */
#include "features/minigames/dinodigger/DinoDiggerEvent.h"

#include <utility>

#include "core/feature/TeaserType.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/dinodigger/DinoDiggerLogChannel.h"
#include "features/minigames/dinodigger/DinoDiggerRequests.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::minigames::DinoDigger {

namespace {

using core::data::AvatarDataCache;
using core::feature::TeaserType;
using core::scenes::ScenesManager;
using foundation::Log;

// Without a running ScenesManager the request is dropped silently.
void ShowPopup(std::string_view address,
               std::optional<foundation::SceneParameter> parameter = std::nullopt) {
    if (auto* scenes = ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), std::move(parameter));
    }
}

}  // namespace

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType && config.SubType == SubType;
}

// The counter moves first, so answers to requests of an earlier activation no longer match. The
// base gets false whatever the caller passed, because the teasers are added by the callback below,
// once the service has been opened.
void Event::Activate(bool /*addTeaserable*/) {
    ++_generation;
    BaseEvent<Event>::Activate(false);
    const platform::engine::Ref<Event> self(this);
    ConnectService([self] {
        if (auto* event = self.Get()) {
            event->AddTeaser();
        }
    });
}

// Raising the counter also invalidates an address request still under way; otherwise its answer
// would open a socket for an inactive event.
void Event::Deactivate() {
    ++_generation;
    BaseEvent<Event>::Deactivate();
    CloseService();
}

void Event::OnDestroy() {
    CloseService();
    BaseEvent<Event>::OnDestroy();
}

// Does nothing without a service, so Deactivate followed by OnDestroy closes it just once.
void Event::CloseService() {
    if (_service) {
        _service->Reset();
        _service->Close();
        _service.reset();
    }
}

// The callback runs only on the successful path; each early return below leaves it uncalled.
void Event::ConnectService(std::function<void()> callback) {
    const platform::engine::Ref<Event> self(this);
    const int generation = _generation;
    std::make_shared<InitDataRequest>()->ForceRequest(
        [self, generation, callback = std::move(callback)](const auto& response) {
            auto* event = self.Get();
            if (!event || !response) {
                return;
            }
            // Example: activation sets the counter to 1, deactivation to 2, the next activation to
            // 3. An answer requested at 1 is dropped here instead of replacing the socket opened
            // for 3.
            if (generation != event->_generation) {
                Log::Warning("Digging socket address dropped: the event changed meanwhile",
                             LogChannelName);
                return;
            }
            // Data must be tested before OpenService dereferences it. An empty Path is accepted.
            if (!response->Data || response->Data->Socket.Host.empty()) {
                Log::Error("Digging socket address missing: no Data.Socket.Host in the answer",
                           LogChannelName);
                return;
            }
            event->OpenService(*response);
            if (callback) {
                callback();
            }
        });
}

// Expects answer.Data to be set, which ConnectService has checked. The old service is closed
// first, so the event holds at most one. Host and Path are joined without a separator. All
// handlers are subscribed before Connect, so no early payload is missed; they capture a bare this,
// which works because the event owns the service.
void Event::OpenService(const InitDataResponse& answer) {
    const auto& socket = answer.Data->Socket;
    CloseService();
    _service = std::make_unique<DinoDigger::Service>(socket.Host + socket.Path);
    _service->OnDetectorDataChanged.Subscribe([this](const auto& d) { UpdateDetectorData(d); });
    _service->OnLastGameDataUpdated.Subscribe([this](const auto& d) { UpdateLastGameData(d); });
    _service->OnGameStatusChanged.Subscribe([this](GameStatus s) { UpdateGameStatus(s); });
    _service->OnShovelDataChanged.Subscribe([this](const auto& d) { UpdateShovelData(d); });
    _service->OnUserDataUpdated.Subscribe([this](const auto& d) { UpdateUserData(d); });
    _service->OnGameDataUpdated.Subscribe([this](const auto& d) { UpdateGameData(d); });
    _service->Connect(false);
}

// Data() stays empty until the first payload or status creates it here.
EventData& Event::EnsureData() {
    if (!_data) {
        _data.emplace();
    }
    return *_data;
}

// Updated fires once per frame, so several payloads within one frame give listeners a single call,
// with ModifiedBy naming the last of them.
void Event::UpdateUserData(const UserData& data) {
    EnsureData().UpdateData(data);
    SetDirty();
}

void Event::UpdateDetectorData(const DetectorData& data) {
    EnsureData().UpdateData(data);
    SetDirty();
}

void Event::UpdateShovelData(const ShovelData& data) {
    EnsureData().UpdateData(data);
    SetDirty();
}

void Event::UpdateGameData(const GameData& data) {
    EnsureData().UpdateData(data);
    SetDirty();
}

void Event::UpdateLastGameData(const LastGameData& data) {
    EnsureData().UpdateData(data);
    SetDirty();
}

// Leaves ModifiedBy as it was, so a listener can notice a status change only by comparing Status
// itself.
void Event::UpdateGameStatus(GameStatus status) {
    EnsureData().UpdateStatus(status);
    SetDirty();
}

// Sends the tile's position and changes nothing in _data; the tile's status is not checked here.
void Event::TriggerAction(std::string_view action, const TileData& tile) {
    std::make_shared<TriggerGameActionRequest>(action, tile.X, tile.Y)->ForceRequest();
}

void Event::SendBuyGameItemRequest(const ShopData& offer) {
    std::make_shared<BuyGameItemRequest>(offer.Id, offer.Price)->ForceRequest();
}

// The callback may run before this returns. A cache hit with a null avatar ends the call without a
// callback and without another load.
void Event::GetAvatar(const std::string& userId, AvatarCallback callback) {
    AvatarDataCache::AvatarPtr cached;
    if (AvatarDataCache::TryGet(userId, cached)) {
        if (cached) {
            callback(cached);
        }
        return;
    }
    // userId is copied into the lambda because the caller's reference may be gone when the load
    // ends.
    AvatarDataCache::Load({userId}, [userId, callback = std::move(callback)](const auto&) {
        AvatarDataCache::AvatarPtr data;
        if (AvatarDataCache::TryGet(userId, data) && data) {
            callback(data);
        }
    });
}

void Event::OpenShopLayer(const std::vector<ShopData>& offers) {
    ShowPopup(ShopLayerPath, foundation::SceneParameter("items", offers));
}

void Event::OpenRewardLayer(const std::vector<RewardData>& rewards) {
    ShowPopup(RewardLayerPath, foundation::SceneParameter("rewards", rewards));
}

void Event::OpenInfoLayer() {
    ShowPopup(InfoLayerPath);
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(TeaserType::Game, std::string(GameTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(TeaserType::Feature, std::string(FeatureTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(TeaserType::Bar, std::string(BarTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(TeaserType::Tab, std::string(TabTeaserPath));
}

}  // namespace features::minigames::DinoDigger
