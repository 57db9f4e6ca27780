#pragma once
// RudevavBetSelect: the bet-select popup of a game with rudevavs (namespace features::lobby).
// Only the game's first rudevav decides which bets count for it.
//
// SetBetSizes fills the buttons as the plain popup does, marking the bets that count: with an
// active first rudevav, a bet of at least its minimum bet counts (the rudevav button image),
// and a counting bet is locked when the player's level is below the rudevav's minimum level.
// An active rudevav also sets the max-bet flag's text to "rudevav.type_rudevav"; an inactive
// one marks no bet and leaves the flag's template text.
//
// After Setup, SetupRudevav writes the first rudevav's minimum bet into the description
// ("minBet") and hands the game's rudevavs, in the game's order, to the amount displays (as
// many as there are of both).
//
// Rules: main thread only.

#include <string_view>
#include <vector>

#include "features/lobby/betselect/BetSelect.h"

namespace ui {
class LocalizedText;
}

namespace features::lobby {

class RudevavAmountDisplay;

class RudevavBetSelect : public BetSelect {
public:
    static constexpr std::string_view MaxBetFlagSlug = "rudevav.type_rudevav";

    // --- Set in the scene
    ui::LocalizedText* maxBetFlag = nullptr;
    // One per rudevav, in the game's order.
    std::vector<RudevavAmountDisplay*> rudevavAmountDisplays;
    ui::LocalizedText* description = nullptr;

    void Setup(std::shared_ptr<core::data::Data::Game> game,
               std::shared_ptr<PlaySessionData> sessionData, Callback betSelectCallback) override;
    void SetBetSizes() override;
    void SetupRudevav();
};

}  // namespace features::lobby
