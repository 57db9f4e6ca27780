#pragma once
// CommunityEvent::Event: the community event, the timed event "community-event" (namespace
// features::calendars::CommunityEvent). All players pay the daily bonus calendar's currency
// towards numbered milestones; what a player paid into the active one decides the reward stage
// (bronze, silver, gold) he collects when the community finishes it.
//
//   auto* event = CommunityEvent::Event::Instance();
//   event->ShowMainView();                        // reads again, then the main scene
//   event->DataController()->GetPaidIn();
//   event->TimeUntilEnd();                        // on the device clock
//
// Activation (a heartbeat lists the event): the base's, without its teaser registration; a
// new controller (views opened before keep the old one) that reads at once; the broadcast
// "_broadcast_community-event"; the teaser registration. Deactivation: the base's, then the
// broadcast goes; the controller and its data stay.
//
// Broadcasts: "progress-update" writes "progress" (0 when absent) and raises ProgressUpdate;
// "milestone-finished" sets PaidIn to 0 at once and reads again a drawn 5 to 14 whole seconds
// later, on the controller current when it arrived. A message without an object payload is
// logged and dropped.
//
// The end countdown runs on the device clock: a device clock that is off shows the end early
// or late; the backend still decides what a pay-in or a collect may do.
//
// Rules: main thread only. The delayed read runs on the event's own object.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/calendars/communityevent/CommunityEventDataController.h"
#include "platform/engine/Event.h"

namespace foundation::json {
class Value;
}

namespace features::calendars::CommunityEvent {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventType = "community-event";
    static constexpr std::string_view SocketKey = "_broadcast_community-event";
    static constexpr std::string_view MainSceneAddress = "communityevent/scenes/mainscene";
    static constexpr std::string_view CollectPopupAddress = "communityevent/scenes/collectpopup";
    static constexpr std::string_view InfoPopupAddress = "communityevent/scenes/infopopup";
    static constexpr std::string_view RotationTeaserAddress =
        "communityevent/teaser/Rotation Teaser";
    // The whole seconds of the read after a finished milestone: [min, max).
    static constexpr int RefetchMinSeconds = 5;
    static constexpr int RefetchMaxSeconds = 15;

    // What the event reads of the daily bonus calendar.
    struct Services {
        // The calendar currency balance. Empty: 0.
        std::function<std::int64_t()> calendarBalance;
        // The calendar's theme. Empty: none.
        std::function<std::optional<std::string>()> calendarVariant;
        // The calendar's currency shop. Empty: nothing.
        std::function<void()> showCurrencyShop;

        // "CommunityEventServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // The controller of the last activation; null before the first.
    const std::shared_ptr<CommunityEventDataController>& DataController() const {
        return _controller;
    }

    // One message of "_broadcast_community-event" (the whole message).
    void ParseMessage(const foundation::json::Value& message);

    // --- Navigation
    // The main view when the player's level reaches the event's; the parameter is ignored.
    void OpenMainScene(const std::string& parameter) override;
    // Reads again, then opens the main scene with the answer.
    void ShowMainView();
    void ShowCollectView();

    // End minus the device clock's now; never negative.
    std::chrono::seconds TimeUntilEnd() const;

    // --- The calendar (through Services)
    static std::int64_t CalendarBalance();
    static std::string CalendarVariant();
    static void ShowCurrencyShop();

    platform::engine::Event<> ProgressUpdate;

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    std::optional<core::feature::TeaserList> GetRotationTeaser() override;

private:
    void ShowMainScene();

    std::shared_ptr<CommunityEventDataController> _controller;
    platform::engine::Subscription _showMain;
    bool _listening = false;
};

}  // namespace features::calendars::CommunityEvent
