#pragma once
// Competition2Shared::ServiceBase: what the shared competition service and the high-roller
// duel's service do alike on their own sockets, each over its own copy of the competition
// messages: the info command on every connect and reconnect, the verified first attachment of a
// binary event, the status and game slots both raise the same way, the round's end and the
// start countdown, and the walk over a game's competitors. Each service adds its commands, its
// players and what it makes of a status or a game.
//
//   const auto* data = VerifiedMessage(eventName, attachments, wire::VerifyClientMessageBuffer);
//   if (data == nullptr) return;             // dropped with one warning
//   const auto* message = wire::GetClientMessage(data);
//
// Rules: main thread only. A handler may destroy the service; the helpers that raise return
// at once after it did.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/network/socket/BaseSocket.h"
#include "features/competitions/shared/CompetitionCountdown.h"
#include "features/competitions/shared/CompetitionMessageReading.h"
#include "features/competitions/shared/CompetitionRecords.h"
#include "flatbuffers/flatbuffers.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Ref.h"

namespace features::competitions::Competition2Shared {

class ServiceBase : public core::network::BaseSocket {
public:
    using RoundEndTime = std::optional<foundation::DateTime>;

    static constexpr int GamePrepareDelay = Countdown::GamePrepareDelay;

    ~ServiceBase() override;

    void SendInfoCommand();
    void SendCancelCommand();

    // One binary event as the socket delivers it: attachment 0 is the message.
    virtual void ReceiveMessage(std::string_view eventName,
                                std::span<const std::string> attachments) = 0;

    const StepRewards& AdditionalRewards() const { return _additionalRewards; }
    const RoundEndTime& FixedRoundEndTime() const { return _fixedRoundEndTime; }

    // --- Slots
    std::function<void(int seconds)> GamePreparing;
    std::function<void()> GameUpdated;
    std::function<void(const StepRewards&)> AdditionalRewardsUpdated;
    std::function<void()> GameCanceled;
    std::function<void()> GameFinished;
    std::function<void()> StatusMatching;
    std::function<void()> StatusRunning;
    std::function<void()> StatusPaid;
    std::function<void()> StatusOptIn;
    std::function<void()> StatusClaim;

protected:
    using Verify = bool (*)(flatbuffers::Verifier&);

    // The address of the event's output socket and the event's log tag.
    ServiceBase(std::string_view socketUrl, std::string logTag);

    void OnBinaryMessageReceived(platform::net::SocketIoClient& socket,
                                 const platform::net::SocketIoEvent& packet,
                                 const Arguments& args) override;
    void OnConnected(platform::net::SocketIoClient& socket,
                     const platform::net::SocketIoEvent& packet, const Arguments& args) override;

    // On a copy: the handler may replace its slot or destroy the service.
    template <class F, class... Args>
    static void Raise(const F& slot, Args&&... args) {
        if (slot) {
            const F handler = slot;
            handler(std::forward<Args>(args)...);
        }
    }

    template <class P>
    static std::shared_ptr<P> FindIn(const std::vector<std::shared_ptr<P>>& players,
                                     std::string_view userId) {
        for (const auto& player : players) {
            if (player->UserId == userId) {
                return player;
            }
        }
        return nullptr;
    }

    // Place, progress, reward and index: what every competitor carries.
    template <class P, class User>
    static void UpdateStanding(P& player, const User& user) {
        using foundation::ExtensionMethods::ToInt;
        player.Place = std::max(1, ToInt(Reading::Text(user.place())));
        player.Progress = Reading::ProgressOf(Reading::Text(user.progress()));
        player.ProgressPercent = static_cast<float>(player.Progress) * 0.01f;
        player.Reward = ToInt(Reading::Text(user.reward()));
        player.Index = ToInt(Reading::Text(user.index()));
    }

    // The first attachment's bytes when the verifier passes them, else null after one warning.
    const std::uint8_t* VerifiedMessage(std::string_view eventName,
                                        std::span<const std::string> attachments,
                                        Verify verify) const;

    void ClearSlots();

    template <class Status>
    void LogStatus(Status status) const {
        foundation::Log::Print("ClientMessage -> ClientStatus: " +
                                   Reading::UserStatusName(static_cast<std::int8_t>(status)),
                               LogTag());
    }

    // The statuses whose slot takes nothing but the claim; the others raise nothing here.
    template <class Status>
    void RaiseStatus(Status status) const {
        switch (status) {
            case Status::MATCHING:
                Raise(StatusMatching);
                break;
            case Status::RUNNING:
                Raise(StatusRunning);
                break;
            case Status::PAID:
                Raise(StatusPaid);
                break;
            case Status::OPTIN:
                Raise(StatusOptIn);
                break;
            default:
                break;
        }
    }

    // Logs the game's status and keeps its end as FixedRoundEndTime.
    template <class Game>
    void ReadRoundEnd(const Game& game) {
        foundation::Log::Print("ClientGame -> status: " +
                                   Reading::GameStatusName(static_cast<std::int8_t>(game.status())),
                               LogTag());
        const auto endSeconds = foundation::UnixTime::FromMilliseconds(
            foundation::ExtensionMethods::ToLong(Reading::Text(game.end())));
        _fixedRoundEndTime = foundation::UnixTime::ToDateTime(endSeconds);
    }

    // A message's payload to its handler; the claim raises StatusClaim.
    template <class Message, class OnStatus, class OnNone, class OnGame>
    void Dispatch(const Message& message, OnStatus&& onStatus, OnNone&& onNone,
                  OnGame&& onGame) const {
        using Payload = decltype(message.payload_type());
        switch (message.payload_type()) {
            case Payload::ClientStatus:
                if (const auto* status = message.payload_as_ClientStatus()) {
                    onStatus(*status);
                }
                return;
            case Payload::NONE:
                onNone();
                return;
            case Payload::ClientClaim:
                Raise(StatusClaim);
                return;
            case Payload::ClientGame:
                if (const auto* game = message.payload_as_ClientGame()) {
                    onGame(*game);
                }
                return;
        }
    }

    // GamePreparing from the countdown of the game's start, while alive lives.
    void ScheduleGamePreparing(const platform::engine::Ref<ServiceBase>& alive,
                               std::string_view startText) const;

    // Every user of every team that has a UserId, with that id; the others are skipped with a
    // warning. The walk stops when visit returns false.
    template <class Game, class Visit>
    void ForEachUser(const Game& game, Visit&& visit) const {
        const auto* teams = game.teams();
        if (teams == nullptr) {
            return;
        }
        for (const auto* team : *teams) {
            if (team == nullptr || team->users() == nullptr) {
                continue;
            }
            for (const auto* user : *team->users()) {
                if (user == nullptr || user->user_id() == nullptr) {
                    foundation::Log::Warning("ClientGame -> user without UserId skipped", LogTag());
                    continue;
                }
                if (!visit(*user, user->user_id()->str())) {
                    return;
                }
            }
        }
    }

    StepRewards _additionalRewards;
    RoundEndTime _fixedRoundEndTime;
};

}  // namespace features::competitions::Competition2Shared
