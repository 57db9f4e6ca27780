/*
 * Turns each binary event into changes of the player list, the coin maps and the status data, and
 * raises the slots that report them. ReceiveMessage verifies the bytes, then Dispatch hands the
 * payload to HandleStatus or HandleGame; an empty payload clears the players instead. HandleGame
 * works in a fixed order: round end, coins, users, rewards, and last the game's cancel or finish.
 * Because a handler may destroy the service, these methods keep a weak reference that tells them
 * when to stop.
 */
#include "features/competitions/shared/Competition2Service.h"

#include <utility>

#include "features/competitions/shared/CompetitionMessageReading.h"
#include "features/competitions/shared/CompetitionMessages_generated.h"
#include "foundation/Log.h"
#include "foundation/extensions/Text.h"

namespace features::competitions::Competition2Shared {
namespace {

namespace wire = features::competitions::Competitions2;
using foundation::ExtensionMethods::ToInt;
using Reading::Text;

// What a competitor carries beyond its standing.
void UpdateRace(Player& player, const wire::ClientUser& user, std::int64_t gameStart) {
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
    : ServiceBase(socketUrl, std::move(logTag)) {}

Service::~Service() = default;

// --- Commands

void Service::SendOptInCommand() {
    SendCommand(Reading::Command("optin"));
}

void Service::SendBetCommand(bool withWager) {
    SendCommand(Reading::Command("bet", foundation::json::Value(withWager ? "" : "free")));
}

void Service::SendCollectCommand() {
    SendCommand(Reading::Command("collect"));
    // Raised last, after the command has gone out, so no member is used once a handler has run.
    OnUserSendCollectCmd.Raise();
}

void Service::Reset() {
    // Drops only the service's own references; a view that still holds a PlayerPtr keeps its
    // player alive.
    _players.clear();
    ClearSlots();
    NewPlayerAdded = nullptr;
    PlayerUpdated = nullptr;
    StatusUnknown = nullptr;
    StatusPending = nullptr;
}

PlayerPtr Service::FindPlayer(std::string_view userId) const {
    // A linear search that gives null for an unknown id, which HandleUsers takes as the sign to
    // add a player.
    return FindIn(_players, userId);
}

// --- Socket

void Service::ReceiveMessage(std::string_view eventName, std::span<const std::string> attachments) {
    const auto* data = VerifiedMessage(eventName, attachments, wire::VerifyClientMessageBuffer);
    if (data == nullptr) {
        return;
    }
    // The message is a view into the attachment's bytes, not a copy, so it must not be kept after
    // this call.
    const auto* message = wire::GetClientMessage(data);
    const auto tag = message->payload_type();
    // A status is left out here because HandleStatus logs it by name.
    if (tag != wire::ClientPayload::ClientStatus) {
        foundation::Log::Print(
            "ClientMessage -> Payload: " + Reading::PayloadName(static_cast<std::uint8_t>(tag)),
            LogTag());
    }
    Dispatch(
        *message, [this](const wire::ClientStatus& status) { HandleStatus(status); },
        [this] {
            // Emptied before the raise, so the handler already sees no players.
            _players.clear();
            Raise(StatusUnknown);
        },
        [this](const wire::ClientGame& game) { HandleGame(game); });
}

// --- Messages

void Service::HandleStatus(const wire::ClientStatus& status) {
    LogStatus(status.status());
    // Every status drops the previous reward; only a PENDING status that carries one sets it
    // again.
    _roundReward.reset();
    _wagerAmount = foundation::ExtensionMethods::ToLong(Text(status.amount()));
    switch (status.status()) {
        case wire::UserStatus::UNKNOWN:
            Raise(StatusUnknown);
            break;
        case wire::UserStatus::PENDING: {
            std::optional<ClientReward> reward;
            if (const auto* given = status.reward()) {
                reward = Reading::ClientRewardOf(*given);
            }
            const auto alive = _weak.GetRef();
            // RoundReward is still empty while this handler runs, so the handler must take the
            // reward from its argument. The local is passed on unmoved and goes into the member
            // afterwards, if the service is still there.
            Raise(StatusPending, reward, Reading::StepRewardsOf(status.additional_rewards()));
            if (alive) {
                _roundReward = std::move(reward);
            }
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
    // Stores the end before the event passes it on, so FixedRoundEndTime and the argument agree.
    ReadRoundEnd(game);
    OnRoundEndTimeReceived.Raise(_fixedRoundEndTime);
    if (!alive) {
        return;
    }
    if (gameStatus == wire::GameStatus::PREPARING) {
        // With the list empty, the users of this same message come in through NewPlayerAdded as
        // new objects. Handlers of OnRoundEndTimeReceived, raised above, still see the old
        // players.
        _players.clear();
    }
    ScheduleGamePreparing(alive, Text(game.start()));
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
    // Kept sorted by progress, unlike the step rewards of a pending status, which are passed on
    // without this sort.
    _additionalRewards =
        Reading::SortedByProgress(Reading::StepRewardsOf(game.additional_rewards()));
    Raise(AdditionalRewardsUpdated, _additionalRewards);
    if (!alive) {
        return;
    }
    // Comes last so that the closing handler finds players, coins and rewards of this message in
    // place. No member is used after it, so no further check is needed.
    if (gameStatus == wire::GameStatus::CANCELED) {
        Raise(GameCanceled);
    } else if (gameStatus == wire::GameStatus::FINISHED) {
        Raise(GameFinished);
    }
}

void Service::HandleCoinStates(const wire::ClientGame& game) {
    const auto* coins = game.coin_states();
    // A message without coins changes neither map, so UpdatedStates keeps the result of the last
    // message that had some.
    if (coins == nullptr || coins->size() == 0) {
        return;
    }
    const auto alive = _weak.GetRef();
    const std::int64_t gameStart = Reading::PlainParse(Text(game.start()));
    // Replaces the earlier map with an empty one, so it gathers only this message's changes.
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
        // The coin's key is its position in the list, so a skipped entry does not shift the ones
        // after it. An end of 1 means the game's start itself, other values are seconds after it:
        // with a start of 1,000,000, 1 gives 1,000,000 and 30 gives 1,030,000.
        CoinState coin{static_cast<std::int32_t>(i), end == 1 ? gameStart : gameStart + end * 1000,
                       Text(entry->user_index())};
        // A coin is reported only once it is known, even if nothing in it changed; a new one is
        // stored silently. A first message with 5 coins raises nothing, and a second with 6 raises
        // CoinStateUpdated 5 times, then CoinStatesUpdated with those 5.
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
    const auto alive = _weak.GetRef();
    const std::int64_t gameStart = Reading::PlainParse(Text(game.start()));
    ForEachUser(game, [&](const wire::ClientUser& user, const std::string& id) {
        // Known players are changed in place, so everyone holding the pointer sees the new values.
        // A user named twice in one message is added first and updated the second time. Players
        // that a message leaves out stay in the list.
        if (auto player = FindPlayer(id)) {
            UpdateStanding(*player, user);
            UpdateRace(*player, user, gameStart);
            Raise(PlayerUpdated, player);
        } else {
            auto added = std::make_shared<Player>(id);
            UpdateStanding(*added, user);
            UpdateRace(*added, user, gameStart);
            // Filled and listed before the raise, so the handler gets complete values and
            // FindPlayer already finds the player.
            _players.push_back(added);
            Raise(NewPlayerAdded, added);
        }
        // False ends the walk in ForEachUser once a handler has destroyed the service.
        return static_cast<bool>(alive);
    });
}

}  // namespace features::competitions::Competition2Shared
