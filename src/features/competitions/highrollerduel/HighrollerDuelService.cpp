#include "features/competitions/highrollerduel/HighrollerDuelService.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/data/AvatarDataCache.h"
#include "features/competitions/highrollerduel/DuelMessages_generated.h"
#include "features/competitions/shared/CompetitionMessageReading.h"
#include "foundation/Log.h"
#include "foundation/extensions/Text.h"

namespace features::competitions::HighrollerDuel::Service {
namespace {

namespace wire = features::competitions::HighrollerDuel::Competitions2;
namespace Reading = Competition2Shared::Reading;
using core::data::AvatarDataCache;
using foundation::ExtensionMethods::ToInt;
using foundation::ExtensionMethods::ToLong;
using Reading::Text;

// On a copy: the handler may replace its slot or destroy the service.
template <class F, class... Args>
void Raise(const F& slot, Args&&... args) {
    if (slot) {
        const F handler = slot;
        handler(std::forward<Args>(args)...);
    }
}

void Update(Player& player, const wire::ClientUser& user) {
    player.Place = std::max(1, ToInt(Text(user.place())));
    player.Progress = Reading::ProgressOf(Text(user.progress()));
    player.ProgressPercent = static_cast<float>(player.Progress) * 0.01f;
    player.Reward = ToInt(Text(user.reward()));
    player.Index = ToInt(Text(user.index()));
}

// A player the backend does not know (a null entry) is shown with the default picture.
AvatarDataCache::AvatarPtr ReadyAvatar(AvatarDataCache::AvatarPtr data) {
    return data ? std::move(data) : std::make_shared<core::data::Avatar::AvatarData>();
}

}  // namespace

Service::Service(std::string_view socketUrl, std::string logTag)
    : BaseSocket(socketUrl, std::move(logTag)) {}

Service::~Service() = default;

// --- Commands

void Service::SendInfoCommand() {
    SendCommand(Reading::Command("info"));
}

void Service::SendBetCommand(std::int32_t amount) {
    SendCommand(Reading::Command("bet", foundation::json::Value(amount)));
}

void Service::SendCancelCommand() {
    SendCommand(Reading::Command("cancel"));
}

void Service::SendCollectCommand() {
    SendCommand(Reading::Command("collect"));
}

void Service::Reset() {
    _players.clear();
    GamePreparing = nullptr;
    GameFinished = nullptr;
    GameCanceled = nullptr;
    GameUpdated = nullptr;
    PlayerUpdated = nullptr;
    StatusPaid = nullptr;
    StatusUnknown = nullptr;
    StatusPending = nullptr;
    StatusRunning = nullptr;
    StatusMatching = nullptr;
    StatusClaim = nullptr;
    StatusOptIn = nullptr;
}

PlayerPtr Service::FindPlayer(std::string_view userId) const {
    const auto it = std::find_if(_players.begin(), _players.end(),
                                 [userId](const PlayerPtr& p) { return p->UserId == userId; });
    return it == _players.end() ? nullptr : *it;
}

// --- Socket

void Service::OnConnected(platform::net::SocketIoClient& socket,
                          const platform::net::SocketIoEvent& packet, const Arguments& args) {
    BaseSocket::OnConnected(socket, packet, args);
    SendInfoCommand();
}

void Service::OnBinaryMessageReceived(platform::net::SocketIoClient&,
                                      const platform::net::SocketIoEvent& packet,
                                      const Arguments&) {
    ReceiveMessage(packet.name, packet.attachments);
}

void Service::ReceiveMessage(std::string_view eventName, std::span<const std::string> attachments) {
    const std::string event(eventName);
    if (attachments.empty()) {
        foundation::Log::Warning("Dropped binary event \"" + event + "\" (0 bytes): no attachment",
                                 LogTag());
        return;
    }
    const std::string& bytes = attachments.front();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    flatbuffers::Verifier verifier(data, bytes.size());
    if (!wire::VerifyClientMessageBuffer(verifier)) {
        foundation::Log::Warning("Dropped binary event \"" + event + "\" (" +
                                     std::to_string(bytes.size()) +
                                     " bytes): not a competition message",
                                 LogTag());
        return;
    }
    const auto* message = wire::GetClientMessage(data);
    const auto tag = message->payload_type();
    foundation::Log::Print(
        "ClientMessage -> Payload: " + Reading::PayloadName(static_cast<std::uint8_t>(tag)),
        LogTag());
    switch (tag) {
        case wire::ClientPayload::ClientStatus:
            if (const auto* status = message->payload_as_ClientStatus()) {
                HandleStatus(*status);
            }
            return;
        case wire::ClientPayload::NONE:
            if (!_bets) {
                foundation::Log::Print("ClientMessage -> NONE before any bet choices: ignored",
                                       LogTag());
                return;
            }
            Raise(StatusUnknown, *_bets);
            return;
        case wire::ClientPayload::ClientClaim:
            Raise(StatusClaim);
            return;
        case wire::ClientPayload::ClientGame:
            if (const auto* game = message->payload_as_ClientGame()) {
                HandleGame(*game);
            }
            return;
    }
}

// --- Messages

void Service::HandleStatus(const wire::ClientStatus& status) {
    foundation::Log::Print("ClientMessage -> ClientStatus: " +
                               Reading::UserStatusName(static_cast<std::int8_t>(status.status())),
                           LogTag());
    switch (status.status()) {
        case wire::UserStatus::UNKNOWN: {
            Bets bets;
            if (const auto* amounts = status.amounts()) {
                for (const auto* amount : *amounts) {
                    const auto value = Reading::PlainParse(Text(amount));
                    bets.push_back(value >= INT32_MIN && value <= INT32_MAX
                                       ? static_cast<std::int32_t>(value)
                                       : 0);
                }
            }
            _bets = std::move(bets);
            Raise(StatusUnknown, *_bets);
            break;
        }
        case wire::UserStatus::MATCHING:
            Raise(StatusMatching);
            break;
        case wire::UserStatus::RUNNING:
            Raise(StatusRunning);
            break;
        case wire::UserStatus::PAID:
            Raise(StatusPaid);
            break;
        case wire::UserStatus::OPTIN:
            Raise(StatusOptIn);
            break;
        case wire::UserStatus::PENDING: {
            std::optional<ClientReward> reward;
            if (const auto* given = status.reward()) {
                reward = Reading::ClientRewardOf(*given);
            }
            Raise(StatusPending, reward, std::optional<StepRewards>());
            break;
        }
    }
}

void Service::HandleGame(const wire::ClientGame& game) {
    // A handler may destroy the service: the dispatch ends there.
    const auto alive = _weak.GetRef();
    const auto gameStatus = game.status();
    foundation::Log::Print(
        "ClientGame -> status: " + Reading::GameStatusName(static_cast<std::int8_t>(gameStatus)),
        LogTag());
    const auto endSeconds = foundation::UnixTime::FromMilliseconds(ToLong(Text(game.end())));
    _fixedRoundEndTime = foundation::UnixTime::ToDateTime(endSeconds);
    Raise(OnRoundEndTimeReceived, _fixedRoundEndTime);
    if (!alive) {
        return;
    }
    Competition2Shared::Countdown::Schedule(LogTag(), ToLong(Text(game.start())),
                                            [alive](int seconds) {
                                                if (auto* self = alive.Get()) {
                                                    Raise(self->GamePreparing, seconds);
                                                }
                                            });
    HandleUsers(game);
    if (!alive) {
        return;
    }

    auto rewards = Reading::SortedByProgress(Reading::StepRewardsOf(game.additional_rewards()));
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
    const auto* teams = game.teams();
    if (teams == nullptr) {
        return;
    }
    const auto alive = _weak.GetRef();
    for (const auto* team : *teams) {
        if (team == nullptr || team->users() == nullptr) {
            continue;
        }
        for (const auto* user : *team->users()) {
            if (user == nullptr || user->user_id() == nullptr) {
                foundation::Log::Warning("ClientGame -> user without UserId skipped", LogTag());
                continue;
            }
            auto player = FindPlayer(user->user_id()->str());
            if (!player) {
                player = std::make_shared<Player>(user->user_id()->str());
                _players.push_back(player);
            }
            Update(*player, *user);
            if (!player->IsReady()) {
                AvatarDataCache::AvatarPtr cached;
                if (AvatarDataCache::TryGet(player->UserId, cached)) {
                    player->Avatar = ReadyAvatar(std::move(cached));
                    Raise(NewPlayerAdded, player);
                    if (!alive) {
                        return;
                    }
                }
            }
            if (player->IsReady()) {
                Raise(PlayerUpdated, player);
                if (!alive) {
                    return;
                }
            }
        }
    }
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
                                  auto* self = alive.Get();
                                  if (self == nullptr) {
                                      return;
                                  }
                                  if (auto player = self->FindPlayer(id)) {
                                      player->Avatar = ReadyAvatar(data);
                                      Raise(self->NewPlayerAdded, player);
                                      if (alive) {
                                          Raise(self->PlayerUpdated, player);
                                      }
                                  }
                              }
                              if (auto* self = alive.Get(); self && self->AllReady()) {
                                  self->RaiseGameUpdated(rewards);
                              }
                          });
}

bool Service::AllReady() const {
    return std::all_of(_players.begin(), _players.end(),
                       [](const PlayerPtr& p) { return p->IsReady(); });
}

void Service::RaiseGameUpdated(StepRewards sortedRewards) {
    const auto alive = _weak.GetRef();
    Raise(GameUpdated);
    if (!alive) {
        return;
    }
    _additionalRewards = std::move(sortedRewards);
    Raise(AdditionalRewardsUpdated, _additionalRewards);
}

}  // namespace features::competitions::HighrollerDuel::Service
