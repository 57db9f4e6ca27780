#pragma once
// HighrollerDuel::Service::Service: the high-roller duel's own competition client, on its own
// copy of the competition messages (whose status carries the three bet choices). As the shared
// service (features/competitions/shared/Competition2Service.h) but:
// - the bet is a number of chips; collect raises nothing; there is no wager, round reward or
//   coin state;
// - every callback is a slot, OnRoundEndTimeReceived too; StatusUnknown carries the bet
//   choices of the last UNKNOWN status, also for a NONE message (a NONE before any UNKNOWN
//   raises nothing);
// - Players is emptied only by Reset;
// - a competitor is reported only once its avatar data is known: from the avatar cache at once,
//   or after a load that the game message starts; GameUpdated and the step rewards wait until
//   every competitor is ready. A competitor the backend does not know gets an empty avatar (the
//   default picture, no name), so the duel still starts. GameCanceled and GameFinished never
//   wait.
//
//   service->StatusUnknown = [this](const std::vector<std::int32_t>& bets) { ShowBets(bets); };
//   service->SendBetCommand(bets[1]);        // {"type":"bet","data":250}
//
// Reset empties Players and clears the slots but NewPlayerAdded, OnRoundEndTimeReceived and
// AdditionalRewardsUpdated; the bet choices, step rewards, round end and connection stay.
//
// Rules: main thread only. A handler may destroy or reset the service (the dispatch ends
// there); a load or countdown that completes after the service went raises nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/competitions/highrollerduel/HighrollerDuelPlayer.h"
#include "features/competitions/shared/Competition2ServiceBase.h"
#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/WeakFactory.h"

namespace features::competitions::HighrollerDuel::Competitions2 {
struct ClientStatus;
struct ClientGame;
}  // namespace features::competitions::HighrollerDuel::Competitions2

namespace features::competitions::HighrollerDuel::Service {

using Competition2Shared::ClientReward;
using Competition2Shared::StepRewards;

class Service : public Competition2Shared::ServiceBase {
public:
    using Bets = std::vector<std::int32_t>;

    Service(std::string_view socketUrl, std::string logTag);
    ~Service() override;

    // --- Commands (info and cancel come from the base)
    // "data" is the amount as a JSON number.
    void SendBetCommand(std::int32_t amount);
    void SendCollectCommand();

    void Reset();

    void ReceiveMessage(std::string_view eventName,
                        std::span<const std::string> attachments) override;

    // --- State
    // In the order they first came.
    const std::vector<PlayerPtr>& Players() const { return _players; }
    PlayerPtr FindPlayer(std::string_view userId) const;
    // None before the first UNKNOWN status.
    const std::optional<Bets>& BetChoices() const { return _bets; }

    // --- Slots (and the base's)
    std::function<void(const RoundEndTime&)> OnRoundEndTimeReceived;
    std::function<void(const PlayerPtr&)> NewPlayerAdded;
    std::function<void(const PlayerPtr&)> PlayerUpdated;
    std::function<void(const Bets&)> StatusUnknown;
    // The list is always none.
    std::function<void(const std::optional<ClientReward>&, const std::optional<StepRewards>&)>
        StatusPending;

private:
    void HandleStatus(const Competitions2::ClientStatus& status);
    void HandleGame(const Competitions2::ClientGame& game);
    void HandleUsers(const Competitions2::ClientGame& game);
    // Loads the avatar data of every competitor not ready; the game's step rewards follow once
    // all are.
    void LoadAvatars(StepRewards sortedRewards);
    bool AllReady() const;
    // GameUpdated, then the step rewards of the game message become AdditionalRewards.
    void RaiseGameUpdated(StepRewards sortedRewards);

    std::vector<PlayerPtr> _players;
    std::optional<Bets> _bets;
    platform::engine::WeakFactory<Service> _weak{this};
};

}  // namespace features::competitions::HighrollerDuel::Service
