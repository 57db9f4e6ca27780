/*
 * Adds the first rudevav's conditions to the plain bet popup. Setup stores the game through the
 * base class and then fills the description and amount displays, while SetBetSizes gives
 * FillBetOptions a function that marks each bet. Both read the first rudevav anew from Game(), so
 * the game must be set before either can show anything of it.
 */
#include "features/lobby/betselect/RudevavBetSelect.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/data/Game.h"
#include "core/data/Rudevav.h"
#include "core/feature/FeatureServices.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/TextReplacement.h"
#include "features/lobby/betselect/RudevavAmountDisplay.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

namespace {

// Gives null for a null game or one without rudevavs, so front() is not reached on an empty list.
std::shared_ptr<core::data::Data::Rudevav> FirstRudevav(const core::data::Data::Game* game) {
    return game && game->HasRudevav() ? game->Rudevavs().front() : nullptr;
}

// The level service may be unset; level 0 then locks counting bets whenever the minimum level is
// above 0.
int PlayerLevel() {
    const auto& level = core::feature::Services().playerLevel;
    return level ? level() : 0;
}

}  // namespace

void RudevavBetSelect::Setup(std::shared_ptr<core::data::Data::Game> game,
                             std::shared_ptr<PlaySessionData> sessionData,
                             Callback betSelectCallback) {
    // The base call comes first because SetupRudevav reads Game(); the parameters themselves are
    // moved from here on.
    BetSelect::Setup(std::move(game), std::move(sessionData), std::move(betSelectCallback));
    SetupRudevav();
}

void RudevavBetSelect::SetupRudevav() {
    const auto first = FirstRudevav(Game().get());
    if (!first) {
        return;
    }
    if (description) {
        description->SetReplacements(core::l10n::TextReplacement(
            "minBet", core::l10n::CoreExtensionMethods::ToChipString(first->MinBetAmount())));
    }
    const auto& rudevavs = Game()->Rudevavs();
    // With 3 rudevavs and 2 displays the first 2 are shown. A null display still uses up its
    // index, so later displays keep their matching rudevav.
    for (std::size_t i = 0; i < rudevavAmountDisplays.size() && i < rudevavs.size(); ++i) {
        if (auto* display = rudevavAmountDisplays[i]) {
            display->SetRudevav(rudevavs[i]);
        }
    }
}

void RudevavBetSelect::SetBetSizes() {
    const auto first = FirstRudevav(Game().get());
    const bool active = first && first->Active();
    std::int64_t minBet = 0;
    std::int32_t minLevel = 0;
    if (active) {
        if (maxBetFlag) {
            maxBetFlag->SetTranslationSlug(std::string(MaxBetFlagSlug));
        }
        minBet = first->MinBetAmount();
        minLevel = first->MinUserLevel();
    }
    const int level = PlayerLevel();
    // With minimum bet 500, minimum level 10 and a player at level 7, a bet of 400 gives {false,
    // false} and 500 gives {true, true}; at level 10 the bet of 500 gives {true, false}.
    FillBetOptions([active, minBet, minLevel, level](std::int64_t bet) {
        const bool qualifies = active && bet >= minBet;
        return BetMarking{qualifies, qualifies && level < minLevel};
    });
}

}  // namespace features::lobby
