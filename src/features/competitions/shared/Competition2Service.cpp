#include "features/competitions/shared/Competition2Service.h"

#include <algorithm>
#include <utility>

#include "features/competitions/shared/CompetitionMessageReading.h"
#include "features/competitions/shared/CompetitionMessages_generated.h"
#include "foundation/Log.h"
#include "foundation/extensions/Text.h"

namespace features::competitions::Competition2Shared {
namespace {

namespace wire = features::competitions::Competitions2;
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

void Update(Player& player, const wire::ClientUser& user, std::int64_t gameStart) {
    player.Place = std::max(1, ToInt(Text(user.place())));
    player.Progress = Reading::ProgressOf(Text(user.progress()));
    player.ProgressPercent = static_cast<float>(player.Progress) * 0.01f;
    player.Reward = ToInt(Text(user.reward()));
    player.Index = ToInt(Text(user.index()));
    player.Coins = ToInt(Text(user.coins()));
    player.Overtaken = ToInt(Text(user.overtaken()));
    player.StolenCoins = ToInt(Text(user.stolen_coins()));
    player.FrozenBy = ToInt(Text(user.frozen_by()));
    player.OneRound = Text(user.one_round());
    // 64-bit: a 32-bit product overflows past 2,147,483 seconds.
    player.EndTime = gameStart + static_cast<std::int64_t>(ToInt(Text(user.end_time()))) * 1000;
}

}  // namespace

Service::Service(std::string_view socketUrl, std::string logTag)
    : BaseSocket(socketUrl, std::move(logTag)) {}

Service::~Service() = default;

// --- Commands

void Service::SendInfoCommand() {
    SendCommand(Reading::Command("info"));
}

void Service::SendOptInCommand() {
    SendCommand(Reading::Command("optin"));
}

void Service::SendBetCommand(bool withWager) {
    SendCommand(Reading::Command("bet", foundation::json::Value(withWager ? "" : "free")));
}

void Service::SendCancelCommand() {
    SendCommand(Reading::Command("cancel"));
}

void Service::SendCollectCommand() {
    SendCommand(Reading::Command("collect"));
    OnUserSendCollectCmd.Raise();
}

void Service::Reset() {
    _players.clear();
    GamePreparing = nullptr;
    NewPlayerAdded = nullptr;
    PlayerUpdated = nullptr;
    GameUpdated = nullptr;
    GameCanceled = nullptr;
    GameFinished = nullptr;
    StatusUnknown = nullptr;
    StatusMatching = nullptr;
    StatusRunning = nullptr;
    StatusPending = nullptr;
    StatusPaid = nullptr;
    StatusOptIn = nullptr;
    StatusClaim = nullptr;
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
    if (tag != wire::ClientPayload::ClientStatus) {
        foundation::Log::Print(
            "ClientMessage -> Payload: " + Reading::PayloadName(static_cast<std::uint8_t>(tag)),
            LogTag());
    }
    switch (tag) {
        case wire::ClientPayload::ClientStatus:
            if (const auto* status = message->payload_as_ClientStatus()) {
                HandleStatus(*status);
            }
            return;
        case wire::ClientPayload::NONE:
            _players.clear();
            Raise(StatusUnknown);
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
    const auto value = static_cast<std::int8_t>(status.status());
    foundation::Log::Print("ClientMessage -> ClientStatus: " + Reading::UserStatusName(value),
                           LogTag());
    _roundReward.reset();
    _wagerAmount = ToLong(Text(status.amount()));
    switch (status.status()) {
        case wire::UserStatus::UNKNOWN:
            Raise(StatusUnknown);
            break;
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
            const auto alive = _weak.GetRef();
            Raise(StatusPending, reward, Reading::StepRewardsOf(status.additional_rewards()));
            if (alive) {
                _roundReward = std::move(reward);
            }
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
    OnRoundEndTimeReceived.Raise(_fixedRoundEndTime);
    if (!alive) {
        return;
    }
    if (gameStatus == wire::GameStatus::PREPARING) {
        _players.clear();
    }
    Countdown::Schedule(LogTag(), ToLong(Text(game.start())), [alive](int seconds) {
        if (auto* self = alive.Get()) {
            Raise(self->GamePreparing, seconds);
        }
    });
    HandleCoinStates(game);
    if (!alive) {
        return;
    }
    HandleUsers(game);
    if (!alive) {
        return;
    }
    Raise(GameUpdated);
    if (!alive) {
        return;
    }
    _additionalRewards =
        Reading::SortedByProgress(Reading::StepRewardsOf(game.additional_rewards()));
    Raise(AdditionalRewardsUpdated, _additionalRewards);
    if (!alive) {
        return;
    }
    if (gameStatus == wire::GameStatus::CANCELED) {
        Raise(GameCanceled);
    } else if (gameStatus == wire::GameStatus::FINISHED) {
        Raise(GameFinished);
    }
}

void Service::HandleCoinStates(const wire::ClientGame& game) {
    const auto* coins = game.coin_states();
    if (coins == nullptr || coins->size() == 0) {
        return;
    }
    const auto alive = _weak.GetRef();
    const std::int64_t gameStart = Reading::PlainParse(Text(game.start()));
    _updatedStates.emplace();
    if (!_coinStates) {
        _coinStates.emplace();
    }
    for (flatbuffers::uoffset_t i = 0; i < coins->size(); ++i) {
        const auto* entry = coins->Get(i);
        if (entry == nullptr) {
            foundation::Log::Error("Coin state has no value!", LogTag());
            continue;
        }
        const std::int64_t end = Reading::PlainParse(Text(entry->end_time()));
        CoinState coin{static_cast<std::int32_t>(i), end == 1 ? gameStart : gameStart + end * 1000,
                       Text(entry->user_index())};
        const auto known = _coinStates->find(coin.Index);
        if (known != _coinStates->end()) {
            known->second = coin;
            _updatedStates->insert_or_assign(coin.Index, coin);
            Raise(CoinStateUpdated, coin);
            if (!alive) {
                return;
            }
        } else {
            _coinStates->emplace(coin.Index, coin);
        }
    }
    if (!_updatedStates->empty()) {
        Raise(CoinStatesUpdated, *_updatedStates);
    }
}

void Service::HandleUsers(const wire::ClientGame& game) {
    const auto* teams = game.teams();
    if (teams == nullptr) {
        return;
    }
    const auto alive = _weak.GetRef();
    const std::int64_t gameStart = Reading::PlainParse(Text(game.start()));
    for (const auto* team : *teams) {
        if (team == nullptr || team->users() == nullptr) {
            continue;
        }
        for (const auto* user : *team->users()) {
            if (user == nullptr || user->user_id() == nullptr) {
                foundation::Log::Warning("ClientGame -> user without UserId skipped", LogTag());
                continue;
            }
            const std::string id = user->user_id()->str();
            if (auto player = FindPlayer(id)) {
                Update(*player, *user, gameStart);
                Raise(PlayerUpdated, player);
            } else {
                auto added = std::make_shared<Player>(id);
                Update(*added, *user, gameStart);
                _players.push_back(added);
                Raise(NewPlayerAdded, added);
            }
            if (!alive) {
                return;
            }
        }
    }
}

}  // namespace features::competitions::Competition2Shared
