#pragma once
// DropSlot::Event: the timed event "drop-slot" (namespace features::lobby::DropSlot). While it
// runs the backend drops rewards during play; each collectable drop pushed to the player opens
// the drop popup, which collects it.
//
//   auto* event = DropSlot::Event::Instance();
//   event->DropsMap();                        // id -> drop, as the backend last told it
//   event->SendCollectRequest(id, [] { ... });  // the callback runs once the call is over
//
// Activation (a heartbeat lists the event): the base's (teaser registration), the push parser
// under "suite_user_drop-slot-win" (registered once), the get-all request that rebuilds the
// map, the drop handler, GameSlug from the output data's "slot", and the scene manager's
// SceneRemoved. Deactivation: the base's and both subscriptions end; the parser and the map
// stay.
//
// Drops. A push's "payload" is one DropData, received with the source "Socket"; the collect
// answer's drop with "Collect Request". A known id is replaced and raises DropUpdated when it
// is Collected, CollectableDropReceived otherwise; a new id is added (an odd case, logged
// highlighted) and raises CollectableDropReceived only when Collectable. A collectable drop
// opens the popup "dropslot/scenes/dropslot" {"dropData"} when the last played game has a
// slug. While the popup shows another drop, the new one is remembered (once per id) and shown
// after the popup has gone, unless the map then holds it as Collected; the same drop again
// while it shows is refused by the scene manager. After the popup has gone the map is loaded
// anew, so it matches the backend after every collect.
//
// Answers: no answer to a get leaves the map and EventSlots alone; a collect that fails still
// runs its callback (the popup closes, the reload brings the backend's state). Of two drops of
// one id in a get-all answer the later is kept, with a warning.
//
// Rules: main thread only. Answers that arrive after the event is gone change nothing.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/lobby/dropslot/DropSlotData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace features::lobby::DropSlot {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "drop-slot";
    static constexpr std::string_view SocketKey = "suite_user_drop-slot-win";
    static constexpr std::string_view MainSceneAddress = "dropslot/scenes/dropslot";
    static constexpr std::string_view LobbyTeaserAddress = "dropslot/teasers/lobby teaser";
    static constexpr std::string_view SocketSource = "Socket";
    static constexpr std::string_view CollectSource = "Collect Request";

    using DataCallback = std::function<void(const ResponseData* data)>;

    // --- State
    const std::map<std::string, DropData>& DropsMap() const { return _dropsMap; }
    const std::set<std::string>& EventSlots() const { return _eventSlots; }
    const std::string& GameSlug() const { return _gameSlug; }
    // The drops waiting for the popup, oldest first.
    const std::vector<DropData>& RememberedDrops() const { return _remembered; }

    platform::engine::Event<const DropData&> CollectableDropReceived;
    platform::engine::Event<const DropData&> DropUpdated;

    // --- Drops
    // One push of "suite_user_drop-slot-win" (the whole message).
    void ParseMessage(const foundation::json::Value& message);
    void ReceiveDrop(const std::optional<DropData>& drop, std::string_view source);
    // The map becomes the answer's drops (none without data).
    void RebuildMap(const ResponseData* data);

    // --- Requests (not awaited; the callbacks run on the main thread)
    void SendGetAllRequest(DataCallback callback);
    void SendGetCollectablesRequest(DataCallback callback);
    void SendCollectRequest(const std::string& dropId, std::function<void()> callback);

    // --- Scenes
    // The popup with {"dropData"} past the scene queue (see the header note).
    void ShowMainScene(const DropData& drop);

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;

private:
    platform::engine::Task<void> GetAll(DataCallback callback);
    platform::engine::Task<void> GetCollectables(DataCallback callback);
    platform::engine::Task<void> Collect(std::string dropId, std::function<void()> callback);
    void OnCollectableDrop(const DropData& drop);
    void OnSceneRemoved(const std::string& address);
    void Remember(const DropData& drop);

    std::map<std::string, DropData> _dropsMap;
    std::set<std::string> _eventSlots;
    std::string _gameSlug;
    std::optional<std::string> _shownDropId;
    std::vector<DropData> _remembered;
    platform::engine::Subscription _dropReceived;
    platform::engine::Subscription _sceneRemoved;
};

}  // namespace features::lobby::DropSlot
