#pragma once
// Competition2Shared::Service: the client of one live competition (slot race, spin cup, derby,
// gem race), one per activation of its event. A socket of its own: every connect and reconnect
// begins with the info command; each binary event's first attachment is one competition message,
// which the service turns into its players, the player's status, coin states, step rewards, the
// round's end and a start countdown, raised through the callbacks below. It owns no scene object
// and shows nothing. What it does alike with the duel's service is in Competition2ServiceBase.h.
//
//   auto service = std::make_unique<Service>(socketUrl, SlotRaceLogChannel);
//   service->StatusUnknown = [this] { ShowOptIn(); };
//   service->NewPlayerAdded = [this](const PlayerPtr& player) { track.Add(player); };
//   service->Connect(false);                 // then "info"; the server answers with the status
//   service->SendOptInCommand();
//
// Callbacks. OnRoundEndTimeReceived and OnUserSendCollectCmd are events consumers subscribe to;
// the others are slots an event sets outright and clears by setting them empty. Reset empties
// Players and clears the slots of the player, game and status reports (GamePreparing,
// NewPlayerAdded, PlayerUpdated, GameUpdated, GameCanceled, GameFinished and every Status...);
// AdditionalRewardsUpdated, CoinStateUpdated, CoinStatesUpdated, the events and the data stay,
// and so does the connection.
//
// Order of one game message: OnRoundEndTimeReceived, GamePreparing (at once or from the
// countdown), CoinStateUpdated per known coin and CoinStatesUpdated once, NewPlayerAdded or
// PlayerUpdated per user, GameUpdated, AdditionalRewardsUpdated, then GameCanceled or
// GameFinished.
//
// Bad input. An event without attachment, or whose buffer fails the FlatBuffers verifier, is
// dropped with one warning (event name, byte count) and changes nothing. A user without UserId
// is skipped with a warning, a coin entry without value with the error "Coin state has no
// value!".
//
// Rules: main thread only. A handler may destroy or reset the service (the dispatch ends
// there); a countdown still pending when the service goes raises nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/competitions/shared/CoinState.h"
#include "features/competitions/shared/Competition2Player.h"
#include "features/competitions/shared/Competition2ServiceBase.h"
#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"

namespace features::competitions::Competitions2 {
struct ClientStatus;
struct ClientGame;
}  // namespace features::competitions::Competitions2

namespace features::competitions::Competition2Shared {

class Service : public ServiceBase {
public:
    using CoinStateMap = std::map<std::int32_t, CoinState>;

    // The address of the event's output "socket" (or "socket_dev") and the event's log tag.
    Service(std::string_view socketUrl, std::string logTag);
    ~Service() override;

    // --- Commands, each "command" {"type", "data"?} logged as "Command send: ..."; info and
    // cancel come from the base.
    void SendOptInCommand();
    // "data" "" with the wager, else "free".
    void SendBetCommand(bool withWager);
    // Then raises OnUserSendCollectCmd.
    void SendCollectCommand();

    void Reset();

    void ReceiveMessage(std::string_view eventName,
                        std::span<const std::string> attachments) override;

    // --- State
    std::int64_t WagerAmount() const { return _wagerAmount; }
    const std::optional<ClientReward>& RoundReward() const { return _roundReward; }
    // The competitors known so far, in the order they first came.
    const std::vector<PlayerPtr>& Players() const { return _players; }
    PlayerPtr FindPlayer(std::string_view userId) const;
    // None before the first message with coins.
    const std::optional<CoinStateMap>& CoinStates() const { return _coinStates; }
    const std::optional<CoinStateMap>& UpdatedStates() const { return _updatedStates; }

    // --- Events
    platform::engine::Event<const RoundEndTime&> OnRoundEndTimeReceived;
    platform::engine::Event<> OnUserSendCollectCmd;

    // --- Slots (and the base's)
    std::function<void(const CoinState&)> CoinStateUpdated;
    std::function<void(const CoinStateMap&)> CoinStatesUpdated;
    std::function<void(const PlayerPtr&)> NewPlayerAdded;
    std::function<void(const PlayerPtr&)> PlayerUpdated;
    std::function<void()> StatusUnknown;
    std::function<void(const std::optional<ClientReward>&, const StepRewards&)> StatusPending;

private:
    void HandleStatus(const Competitions2::ClientStatus& status);
    void HandleGame(const Competitions2::ClientGame& game);
    void HandleCoinStates(const Competitions2::ClientGame& game);
    void HandleUsers(const Competitions2::ClientGame& game);

    std::int64_t _wagerAmount = 0;
    std::optional<ClientReward> _roundReward;
    std::vector<PlayerPtr> _players;
    std::optional<CoinStateMap> _coinStates;
    std::optional<CoinStateMap> _updatedStates;
    platform::engine::WeakFactory<Service> _weak{this};
};

}  // namespace features::competitions::Competition2Shared
