/*
 * Turns the duel's socket messages into player state and slot calls. ReceiveMessage verifies a
 * message and dispatches it by payload: a status goes to HandleStatus, which keeps the bet
 * choices, and a game to HandleGame, which updates the players and reports the game once their
 * avatars are known, if need be from the completion of LoadAvatars. Because a handler may destroy
 * the service, the game path holds a weak reference and tests it after a Raise before it touches a
 * member again.
 */
#include "features/competitions/highrollerduel/HighrollerDuelService.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/data/AvatarDataCache.h"
#include "features/competitions/highrollerduel/DuelMessages_generated.h"
#include "features/competitions/shared/CompetitionMessageReading.h"
#include "foundation/Log.h"

namespace features::competitions::HighrollerDuel::Service {
namespace {

namespace wire = features::competitions::HighrollerDuel::Competitions2;
namespace Reading = Competition2Shared::Reading;
using core::data::AvatarDataCache;
using Reading::Text;

// A player the backend does not know (a null entry) is shown with the default picture.
AvatarDataCache::AvatarPtr ReadyAvatar(AvatarDataCache::AvatarPtr data) {
    // Storing a null pointer would keep IsReady false for this player and hold GameUpdated back.
    return data ? std::move(data) : std::make_shared<core::data::Avatar::AvatarData>();
}

}  // namespace

Service::Service(std::string_view socketUrl, std::string logTag)
    : ServiceBase(socketUrl, std::move(logTag)) {}

Service::~Service() = default;

// --- Commands

void Service::SendBetCommand(std::int32_t amount) {
    SendCommand(Reading::Command("bet", foundation::json::Value(amount)));
}

void Service::SendCollectCommand() {
    SendCommand(Reading::Command("collect"));
}

void Service::Reset() {
    _players.clear();
    ClearSlots();
    PlayerUpdated = nullptr;
    StatusUnknown = nullptr;
    StatusPending = nullptr;
}

PlayerPtr Service::FindPlayer(std::string_view userId) const {
    return FindIn(_players, userId);
}

// --- Socket

void Service::ReceiveMessage(std::string_view eventName, std::span<const std::string> attachments) {
    const auto* data = VerifiedMessage(eventName, attachments, wire::VerifyClientMessageBuffer);
    // Nothing is raised or changed for a message that yields no verified data; the accessors below
    // rely on a buffer that passed the verifier.
    if (data == nullptr) {
        return;
    }
    const auto* message = wire::GetClientMessage(data);
    const auto tag = message->payload_type();
    foundation::Log::Print(
        "ClientMessage -> Payload: " + Reading::PayloadName(static_cast<std::uint8_t>(tag)),
        LogTag());
    Dispatch(
        *message, [this](const wire::ClientStatus& status) { HandleStatus(status); },
        [this] {
            if (!_bets) {
                foundation::Log::Print("ClientMessage -> NONE before any bet choices: ignored",
                                       LogTag());
                return;
            }
            Raise(StatusUnknown, *_bets);
        },
        [this](const wire::ClientGame& game) { HandleGame(game); });
}

// --- Messages

void Service::HandleStatus(const wire::ClientStatus& status) {
    LogStatus(status.status());
    switch (status.status()) {
        case wire::UserStatus::UNKNOWN: {
            Bets bets;
            if (const auto* amounts = status.amounts()) {
                for (const auto* amount : *amounts) {
                    // The range is tested before narrowing: "250" gives 250, while a parsed
                    // 3000000000 exceeds INT32_MAX and gives 0. Such an entry stays in the list as
                    // 0, so the other choices keep their positions.
                    const auto value = Reading::PlainParse(Text(amount));
                    bets.push_back(value >= INT32_MIN && value <= INT32_MAX
                                       ? static_cast<std::int32_t>(value)
                                       : 0);
                }
            }
            // Each UNKNOWN status replaces the earlier choices whole. One without amounts stores
            // an empty list, which still counts as present when a NONE message follows.
            _bets = std::move(bets);
            Raise(StatusUnknown, *_bets);
            break;
        }
        case wire::UserStatus::PENDING: {
            std::optional<ClientReward> reward;
            if (const auto* given = status.reward()) {
                reward = Reading::ClientRewardOf(*given);
            }
            Raise(StatusPending, reward, std::optional<StepRewards>());
            break;
        }
        default:
            RaiseStatus(status.status());
            break;
    }
}

void Service::HandleGame(const wire::ClientGame& game) {
    // A handler may destroy the service: the dispatch ends there.
    const auto alive = _weak.GetRef();
    const auto gameStatus = game.status();
    ReadRoundEnd(game);
    Raise(OnRoundEndTimeReceived, _fixedRoundEndTime);
    if (!alive) {
        return;
    }
    ScheduleGamePreparing(alive, Text(game.start()));
    HandleUsers(game);
    if (!alive) {
        return;
    }

    auto rewards = Reading::SortedByProgress(Reading::StepRewardsOf(game.additional_rewards()));
    // With all avatars known the game is reported within this message. Otherwise the sorted
    // rewards travel with the load and the report follows its completion, so GameCanceled or
    // GameFinished below can arrive before GameUpdated.
    if (AllReady()) {
        RaiseGameUpdated(std::move(rewards));
    } else {
        LoadAvatars(std::move(rewards));
    }
    if (!alive) {
        return;
    }
    if (gameStatus == wire::GameStatus::CANCELED) {
        Raise(GameCanceled);
    } else if (gameStatus == wire::GameStatus::FINISHED) {
        Raise(GameFinished);
    }
}

void Service::HandleUsers(const wire::ClientGame& game) {
    const auto alive = _weak.GetRef();
    ForEachUser(game, [&](const wire::ClientUser& user, const std::string& id) {
        auto player = FindPlayer(id);
        if (!player) {
            player = std::make_shared<Player>(id);
            _players.push_back(player);
        }
        // Done before the avatar test, so a player still waiting for its data already has the
        // latest standing when LoadAvatars reports it.
        UpdateStanding(*player, user);
        if (!player->IsReady()) {
            AvatarDataCache::AvatarPtr cached;
            if (AvatarDataCache::TryGet(player->UserId, cached)) {
                player->Avatar = ReadyAvatar(std::move(cached));
                // A player first found in the cache raises NewPlayerAdded and then PlayerUpdated
                // in the same message. One that was ready before raises only PlayerUpdated, and
                // one not cached raises neither until its load completes.
                Raise(NewPlayerAdded, player);
                if (!alive) {
                    // Returning false stops the walk over the users, since the service and its
                    // player list are gone.
                    return false;
                }
            }
        }
        if (player->IsReady()) {
            Raise(PlayerUpdated, player);
            if (!alive) {
                return false;
            }
        }
        return true;
    });
}

void Service::LoadAvatars(StepRewards sortedRewards) {
    AvatarDataCache::IdSet missing;
    for (const auto& player : _players) {
        if (!player->IsReady()) {
            missing.insert(player->UserId);
        }
    }
    AvatarDataCache::Load(std::move(missing),
                          [alive = _weak.GetRef(), rewards = std::move(sortedRewards)](
                              const AvatarDataCache::AvatarMap& avatars) {
                              for (const auto& [id, data] : avatars) {
                                  // Looked up afresh for each entry: the load may outlast the
                                  // service, and a handler called for the previous entry may have
                                  // destroyed it.
                                  auto* self = alive.Get();
                                  if (self == nullptr) {
                                      return;
                                  }
                                  // A player removed by Reset while the load ran is not found, and
                                  // its entry is skipped.
                                  if (auto player = self->FindPlayer(id)) {
                                      player->Avatar = ReadyAvatar(data);
                                      Raise(self->NewPlayerAdded, player);
                                      if (alive) {
                                          Raise(self->PlayerUpdated, player);
                                      }
                                  }
                              }
                              // If someone is still without data after this load, no GameUpdated
                              // follows here; the next game message finds the player not ready and
                              // starts another load.
                              if (auto* self = alive.Get(); self && self->AllReady()) {
                                  self->RaiseGameUpdated(rewards);
                              }
                          });
}

bool Service::AllReady() const {
    // True for an empty list, so a game message that leaves no players raises GameUpdated at once
    // instead of starting a load without ids.
    return std::all_of(_players.begin(), _players.end(),
                       [](const PlayerPtr& p) { return p->IsReady(); });
}

void Service::RaiseGameUpdated(StepRewards sortedRewards) {
    const auto alive = _weak.GetRef();
    Raise(GameUpdated);
    if (!alive) {
        return;
    }
    // Replaced only after GameUpdated, so a handler of that slot still reads the previous rewards;
    // the new ones are announced by the slot below.
    _additionalRewards = std::move(sortedRewards);
    Raise(AdditionalRewardsUpdated, _additionalRewards);
}

}  // namespace features::competitions::HighrollerDuel::Service
