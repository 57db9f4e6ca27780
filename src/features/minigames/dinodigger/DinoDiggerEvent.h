#pragma once
// DinoDigger::Event: the digging game (heartbeat entry "competitions3" with sub-type
// "dino-digger"; namespace features::minigames::DinoDigger). The server runs the game on a
// socket of its own: activation asks "competitions3/initData" where it lives, opens a Service
// there and only then registers the teasers. Each socket payload replaces one member of Data
// and marks the feature dirty (Updated once per frame).
//
//   auto* event = DinoDigger::Event::Instance();
//   event->Updated.Subscribe([](DinoDigger::Event& e) { Redraw(*e.Data()); });
//   event->TriggerAction(GameActions::DigUp, tile);     // the answer comes on the socket
//
// Teasers: the feature, bar and tab teasers and the side view (game teaser). The socket address is
// Host + Path of the answer; the socket client adds the protocol version, the WebSocket transport
// and "userId" itself. An answer without Host opens nothing (one error line). An answer that
// arrives after the event went is dropped.
//
// Rules: main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/feature/BaseEvent.h"
#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "features/minigames/dinodigger/DinoDiggerService.h"

namespace features::minigames::DinoDigger {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "competitions3";
    static constexpr std::string_view SubType = "dino-digger";
    static constexpr std::string_view GameTeaserPath = "dinodigger/teaser/GameView Teaser";
    static constexpr std::string_view TabTeaserPath = "dinodigger/teaser/Tab Teaser";
    static constexpr std::string_view FeatureTeaserPath = "dinodigger/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserPath = "dinodigger/teaser/EventBar Teaser";
    static constexpr std::string_view RewardLayerPath = "dinodigger/Scenes/RewardsLayer";
    static constexpr std::string_view InfoLayerPath = "dinodigger/Scenes/InfoLayer";
    static constexpr std::string_view ShopLayerPath = "dinodigger/Scenes/ShopLayer";

    using AvatarCallback = std::function<void(const core::data::AvatarDataCache::AvatarPtr&)>;

    const std::optional<EventData>& Data() const { return _data; }
    std::optional<EventData>& Data() { return _data; }
    DinoDigger::Service* Service() { return _service.get(); }

    // Fetches the socket address and connects; the callback (may be empty) runs once the
    // connection has been started.
    void ConnectService(std::function<void()> callback = {});

    // --- The service's callbacks
    void UpdateUserData(const UserData& data);
    void UpdateDetectorData(const DetectorData& data);
    void UpdateShovelData(const ShovelData& data);
    void UpdateGameData(const GameData& data);
    void UpdateLastGameData(const LastGameData& data);
    void UpdateGameStatus(GameStatus status);

    // --- Actions: not awaited, not read
    void TriggerAction(std::string_view action, const TileData& tile);
    void SendBuyGameItemRequest(const ShopData& offer);

    // The cached avatar at once, else after one load; never for a user the cache cannot load.
    static void GetAvatar(const std::string& userId, AvatarCallback callback);

    // --- Popups
    void OpenShopLayer(const std::vector<ShopData>& offers);
    void OpenRewardLayer(const std::vector<RewardData>& rewards);
    void OpenInfoLayer();

    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    void CloseService();
    void OpenService(const InitDataResponse& answer);
    EventData& EnsureData();

    std::optional<EventData> _data;
    std::unique_ptr<DinoDigger::Service> _service;
    // Counts activations: an initData answer of an earlier one opens nothing.
    int _generation = 0;
};

}  // namespace features::minigames::DinoDigger
