#pragma once
// HighrollerDuel::Event: the high-roller duel, the timed event "highrollerduell" (namespace
// features::competitions::HighrollerDuel), open to high rollers during a daily window
// (DuelWindow). Every evaluation of a duel entry rewrites the window's start and end, also
// when the duel is closed, so views can count down to the start. Each activation makes a new,
// unconnected service from the configuration's "socket" (or "socket_dev"); deactivation resets
// and closes it, as the other competition events do.
//
//   if (auto* duel = HighrollerDuel::Event::Instance(); duel && duel->IsActive()) ...
//   duel->Service()->SendBetCommand(500);
//
// Rules: main thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "features/competitions/highrollerduel/HighrollerDuelService.h"

namespace features::competitions::HighrollerDuel {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view LogTag = "event_duel";
    static constexpr std::string_view EventType = "highrollerduell";

    static constexpr std::string_view GameTeaserAddress = "highrollerduel/Teasers/GameView Teaser";
    static constexpr std::string_view TabTeaserAddress = "highrollerduel/Teasers/Tab Teaser";
    static constexpr std::string_view InfoSceneAddress = "highrollerduel/Scenes/InfoScene";
    static constexpr std::string_view WinSceneAddress = "highrollerduel/Scenes/WinScene";
    static constexpr std::string_view LostSceneAddress = "highrollerduel/Scenes/LoseScene";

    // What the event reads outside itself; an empty member reads as noted.
    struct Services {
        // DataManager::ServerTime as a local reading. Empty: the running data manager's.
        std::function<std::chrono::local_seconds()> serverNow;
        // The device's local time. Empty: UnixTime's clock.
        std::function<std::chrono::local_seconds()> deviceNow;
        // Data::UserData isHighroller. Empty: the running data manager's user.
        std::function<bool()> isHighroller;
    };
    static void SetServices(Services services);

    Service::Service* Service() const { return _service.get(); }
    const std::optional<std::chrono::local_seconds>& StartEventTime() const { return _start; }
    const std::optional<std::chrono::local_seconds>& EndEventTime() const { return _end; }

    // The window test of one heartbeat entry (see the header note).
    bool IsEvent(const Config& config) const override;

protected:
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    void CloseService();

    std::unique_ptr<Service::Service> _service;
    // Written by every evaluation of a duel entry, also a const one.
    mutable std::optional<std::chrono::local_seconds> _start;
    mutable std::optional<std::chrono::local_seconds> _end;
};

}  // namespace features::competitions::HighrollerDuel
