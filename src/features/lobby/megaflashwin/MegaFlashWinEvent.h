#pragma once
// MegaFlashWin::Event: the timed event "mega-flash-win" (namespace
// features::lobby::MegaFlashWin). While it runs, the catalogue's games of the category "flash"
// stay locked on the tiles until the player unlocks them with jokers: one game for a day or a
// week, or every game of the event with the bundle.
//
//   auto* event = MegaFlashWin::Event::Instance();
//   if (event && !event->IsGameUnlocked(*game)) event->OpenBuyLayer(game);
//   co_await event->UnlockSlot(game, UnlockPeriod::Day);    // null on failure
//
// Activation (a heartbeat lists the event): the base's teaser registration, the push parser
// under "_user_mega-flash-win" (its messages are ignored), the get request, then the lobby's
// game list is rebuilt when the lobby is open (also when the get failed). Deactivation: the
// base's, then the rebuild; the data stays.
//
// Every answer of the three requests replaces the whole state (ApplyAnswer) and publishes
// Updated in the frame's late step. An answer without "UnlockedSlots" reads as none unlocked,
// one without "BundleCosts" as an unknown bundle price (each with a warning); of two unlocked
// entries of one slug the later one is kept. Before the first answer nothing is unlocked and
// nothing is on offer. The client never expires an unlock itself.
//
// Time left of an option: the shorter of its period (one day, seven days) and the time until
// ExpireDate by the server time.
//
// Rules: main thread only. Answers that arrive after the event is gone do nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinData.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}
namespace features::lobby::MegaFlashWin {

class Event : public core::feature::BaseEvent<Event> {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;

    static constexpr std::string_view EventType = "mega-flash-win";
    static constexpr std::string_view SocketKey = "_user_mega-flash-win";
    static constexpr std::string_view BuyLayerAddress = "megaflashwin/scenes/BuyLayer";
    static constexpr std::string_view FlashCategory = "flash";

    // --- State (replaced by every answer)
    bool HasData() const { return _hasData; }
    EventStatus Status() const { return _status; }
    const foundation::DateTime& ExpireDate() const { return _expireDate; }
    // None while the bundle price is unknown.
    std::optional<std::int32_t> BundleJokerPrice() const { return _bundleJokerPrice; }
    const SlotOffers& AvailableSlots() const { return _availableSlots; }
    const std::vector<std::pair<std::string, UnlockedSlot>>& UnlockedSlots() const {
        return _unlockedSlots;
    }

    // The catalogue's games of those slugs in map order; unknown slugs are left out.
    std::vector<GamePtr> AvailableGames() const;
    std::vector<GamePtr> UnlockedGames() const;
    const FlashWinSlotBuyOptions* GetSlotBuyOptions(const core::data::Data::Game& game) const;
    bool IsGameUnlocked(const core::data::Data::Game& game) const;
    // See the header note; never negative.
    std::chrono::seconds TimeLeft(UnlockPeriod period) const;
    // ExpireDate minus the server time; never negative.
    std::chrono::seconds TimeUntilExpiry() const;

    // --- Requests
    // The answer hook of all three requests.
    void ApplyAnswer(const EventResponse& response);
    platform::engine::Task<std::shared_ptr<EventResponse>> Reload();
    // Null on failure; errorMessage (when given) gets the error's message.
    platform::engine::Task<std::shared_ptr<EventResponse>> UnlockSlot(
        GamePtr game, UnlockPeriod period, std::string* errorMessage = nullptr);
    platform::engine::Task<std::shared_ptr<EventResponse>> UnlockBundle(
        std::string* errorMessage = nullptr);

    // --- Scenes
    // The buy layer with {"game"} past the scene queue.
    static void OpenBuyLayer(const GamePtr& game);

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;

private:
    platform::engine::Task<void> ActivateAsync();
    static void RebuildLobby();

    bool _hasData = false;
    EventStatus _status = EventStatus::Running;
    foundation::DateTime _expireDate;
    std::optional<std::int32_t> _bundleJokerPrice;
    SlotOffers _availableSlots;
    std::vector<std::pair<std::string, UnlockedSlot>> _unlockedSlots;
};

}  // namespace features::lobby::MegaFlashWin
