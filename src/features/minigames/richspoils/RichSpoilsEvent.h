#pragma once
// RichSpoils::Event: the suitcase banker game (namespace features::minigames::RichSpoils; remote
// name "brastow", log channel "richspoils"). While the event runs the backend counts the
// suitcases the player collects in the slot games; once all are in, the game opens: the player
// locks one suitcase as their own, opens the others round by round, takes or rejects the
// banker's offer after each round and claims the win. The backend decides every number; the
// event keeps the last record it sent and sends the player's choices.
//
//   auto* event = RichSpoils::Event::Instance();
//   event->OpenGameScene();                                // a fresh "brastow/userInit" first
//   event->SendSetPickedRequest("4", [] { ... });          // runs after an accepted answer
//
// Activation (a heartbeat lists type "BRASTOW", exact case): the base's (teasers), then
// "brastow/userInit", then the push "suite_user_brastow" is applied. The push listener is
// installed on the first activation and kept: after a deactivation pushes are read and dropped.
//
// State: Data() is none until the first record; each accepted answer with a "Kestrum" and each
// push replaces it whole, stamped with the update that brought it, and raises Updated once in
// the frame's late step. A failed call (or one dropped as identical to one in flight) changes
// nothing and runs no completion; an answer without "Kestrum" keeps Data() and still runs it.
//
// Rules: main thread only. Answers that arrive after the event is gone do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "features/minigames/richspoils/RichSpoilsData.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace features::minigames::RichSpoils {

class RichSpoilsRequest;

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "BRASTOW";
    static constexpr std::string_view RichSpoilsSocketMatcher = "suite_user_brastow";
    static constexpr std::string_view FeatureTeaserPath = "richspoils/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserPath = "richspoils/teaser/Bar Teaser";
    static constexpr std::string_view TabTeaserPath = "richspoils/teaser/Tab Teaser";
    static constexpr std::string_view GameTeaserPath = "richspoils/ingame/Game Teaser";
    static constexpr std::string_view GameScenePath = "richspoils/Scenes/GameScene";
    static constexpr std::string_view InfoScenePath = "richspoils/Scenes/InfoScene";
    static constexpr std::string_view NotificationPath = "richspoils/notification/Notification";

    // --- State
    const std::optional<DataResponse>& Data() const { return _data; }
    // The status of Data(); Running before the first record.
    GameStatus Status() const { return _status; }
    // Pushes are applied (between an activation and the next deactivation).
    bool IsListening() const { return _listening; }
    // Claims sent, and the Chips of the record each was sent for (the last one).
    int ClaimsSent() const { return _claimsSent; }
    std::int64_t LastClaimChips() const { return _lastClaimChips; }
    // A record is held and all its suitcases are collected.
    bool HasUserNotification() const override;

    // --- Updates
    // A none record changes nothing.
    void UpdateEventData(const std::optional<DataResponse>& record, ModifiedBy by);
    // One push of "suite_user_brastow" (the whole message); dropped while not listening.
    void OnPush(const foundation::json::Value& message);

    // --- Calls (not awaited)
    void SendUserInitRequest(std::function<void()> completion);
    void SendSetLockedRequest(const std::string& index, std::function<void()> completion);
    void SendSetPickedRequest(const std::string& index, std::function<void()> completion);
    void SendTakeOfferRequest();
    void SendRejectOfferRequest();
    void SendClaimRequest();

    // --- Scenes
    void OpenInfoScene();
    // After a fresh record: the game scene opens only when "brastow/userInit" succeeded.
    void OpenGameScene();

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    // The heartbeat entry of type "BRASTOW" (exact case); no sub-type is tested.
    bool IsEvent(const Config& config) const override;

protected:
    void Deactivate() override;
    void Activate(bool addTeaserable) override;

private:
    platform::engine::Task<void> Send(std::shared_ptr<RichSpoilsRequest> request, ModifiedBy by,
                                      std::function<void()> completion);

    std::optional<DataResponse> _data;
    GameStatus _status = GameStatus::Running;
    bool _listening = false;
    bool _pushInstalled = false;
    int _claimsSent = 0;
    std::int64_t _lastClaimChips = 0;
};

}  // namespace features::minigames::RichSpoils
