#pragma once
// BetSelect: the bet buttons of a bet-select popup, the plain kind (namespace
// features::lobby). The popup's scene controller (BetSelectScene) hands it the game, the game
// session and the callback that receives the chosen bet; the rudevav and joker popups derive
// from it.
//
//   select.Setup(game, session, [](std::int64_t bet) { ... });
//
// Setup keeps the three values, gives the game to the golden-slot icon and the optional game
// icon (the game icon shows only when the game disables golden slots, the golden-slot icon
// only when it does not), then SetBetSizes. The plain SetBetSizes puts the session's suggested
// bets, in the backend's order, on the buttons in display order: a button past the last bet is
// destroyed, bets past the last button are not offered. A click calls the callback with the
// button's bet.
//
// Every fill of the buttons raises BetsShown; ShownOptions are the buttons that stand.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/network/requests/games/PlayRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::data::Data {
class Game;
}
namespace features::lobby::GameIcons {
class SimpleGameIcon;
}
namespace features::lobby::GoldenSlot {
class GoldenSlotBuyIcon;
}

namespace features::lobby {

class BetOption;

class BetSelect : public platform::engine::Component {
public:
    using PlaySessionData = core::network::PlayResponse::PlaySessionData;
    using Callback = std::function<void(std::int64_t bet)>;

    // --- Set in the scene
    GoldenSlot::GoldenSlotBuyIcon* goldenIcon = nullptr;
    // In display order.
    std::vector<BetOption*> betOptions;
    // Optional.
    GameIcons::SimpleGameIcon* gameIcon = nullptr;

    // Raised after the buttons were filled with bets.
    platform::engine::Event<> BetsShown;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    const std::shared_ptr<PlaySessionData>& SessionData() const { return _sessionData; }
    const Callback& BetSelectCallback() const { return _betSelectCallback; }

    virtual void Setup(std::shared_ptr<core::data::Data::Game> game,
                       std::shared_ptr<PlaySessionData> sessionData, Callback betSelectCallback);
    virtual void SetBetSizes();

    // The callback with the bet, when there is one.
    void OnSelectBet(std::int64_t bet);
    // Whether the buttons were filled with bets.
    bool ShowsBets() const { return _showsBets; }
    // The buttons that hold a bet, in display order, once ShowsBets.
    std::vector<BetOption*> ShownOptions() const;

protected:
    // What a bet shows: whether it counts for the rudevav and whether it is locked.
    struct BetMarking {
        bool isRudevav = false;
        bool isLocked = false;
    };
    using BetRule = std::function<BetMarking(std::int64_t bet)>;

    // Puts the suggested bets on the buttons with the rule's marking (plain without one),
    // destroys the buttons past the last bet and raises BetsShown.
    void FillBetOptions(const BetRule& rule = {});
    const std::vector<std::int64_t>& SuggestedBets() const;

private:
    std::shared_ptr<core::data::Data::Game> _game;
    std::shared_ptr<PlaySessionData> _sessionData;
    Callback _betSelectCallback;
    bool _showsBets = false;
};

}  // namespace features::lobby
