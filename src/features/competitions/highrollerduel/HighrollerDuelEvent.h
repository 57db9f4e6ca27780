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
//   Event::OpenWinScene("5000", "150");      // the win scene with its two texts as received
//
// The game teaser (in the play scene) and the tab teaser are the duel's teasers; the info,
// win and lose scenes are overlays.
//
// Rules: main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Avatar.h"
#include "core/feature/BaseEvent.h"
#include "features/competitions/highrollerduel/HighrollerDuelService.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace features::competitions::HighrollerDuel {

class Event : public core::feature::BaseEvent<Event> {
public:
    using AvatarCallback =
        std::function<void(const std::shared_ptr<core::data::Avatar::AvatarData>&)>;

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
        // Data::UserData WalletChips. Empty: the running data manager's user.
        std::function<std::int64_t()> walletChips;
        // ScenesManager::ShowOverlayScene, history kept. Empty: the running manager's.
        std::function<void(const std::string& address,
                           const std::optional<foundation::SceneParameter>& parameter)>
            showOverlayScene;
    };
    static void SetServices(Services services);
    // The server-corrected clock the window is compared with, as a local reading.
    static std::chrono::local_seconds ServerTime();
    static std::int64_t WalletChips();

    Service::Service* Service() const { return _service.get(); }
    const std::optional<std::chrono::local_seconds>& StartEventTime() const { return _start; }
    const std::optional<std::chrono::local_seconds>& EndEventTime() const { return _end; }

    // What the game teaser shows, for the player view ("Bets 500 / 250 / 100", "Paid",
    // "12 vs 9 chips | 00:42 left", "Won 5000 chips | 150 loyalty points" ...).
    platform::engine::Event<const std::string&> ViewShown;

    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;

    // The window test of one heartbeat entry (see the header note).
    bool IsEvent(const Config& config) const override;

    // Overlays; the info scene shows its OK button in a game (isGameScene), else its play
    // button.
    static void OpenInfoScene(bool isGameScene);
    static void OpenWinScene(const std::string& chips, const std::string& loyalty);
    static void OpenLoseScene();
    // The cached avatar data at once, else after a load that brought the user; never when the
    // load did not.
    static void GetAvatar(const std::string& userId, AvatarCallback callback);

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
