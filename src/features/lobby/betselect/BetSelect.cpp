/*
 * Turns the suggested bets of a game session into clickable buttons and passes the chosen bet to
 * the popup's callback. Setup stores game, session and callback before it calls SetBetSizes,
 * because the fill reads the session and a later click reads the callback. A click travels from
 * the button's handler through OnSelectBet to that callback.
 */
#include "features/lobby/betselect/BetSelect.h"

#include <utility>

#include "core/data/Game.h"
#include "features/lobby/betselect/BetOption.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/lobby/goldenslot/GoldenSlotBuyIcon.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::lobby {

void BetSelect::Setup(std::shared_ptr<core::data::Data::Game> game,
                      std::shared_ptr<PlaySessionData> sessionData, Callback betSelectCallback) {
    _game = std::move(game);
    _sessionData = std::move(sessionData);
    _betSelectCallback = std::move(betSelectCallback);
    // Without a game this is false, so the golden-slot icon shows and the game icon stays hidden.
    const bool goldenSlotDisabled = _game && _game->DisableGoldenSlot();
    if (goldenIcon) {
        goldenIcon->SetGame(_game);
        goldenIcon->GetObject().SetActive(!goldenSlotDisabled);
    }
    if (gameIcon) {
        gameIcon->SetGame(_game);
        gameIcon->GetObject().SetActive(goldenSlotDisabled);
    }
    // A virtual call that comes last: a derived popup replaces the fill and finds the game,
    // session and callback already stored.
    SetBetSizes();
}

void BetSelect::SetBetSizes() {
    FillBetOptions();
}

void BetSelect::OnSelectBet(std::int64_t bet) {
    // A copy: the choice may close the popup.
    if (auto callback = _betSelectCallback) {
        callback(bet);
    }
}

const std::vector<std::int64_t>& BetSelect::SuggestedBets() const {
    // The shared empty list lets the method return a reference without a session. Otherwise the
    // reference points into the session's own data and must not outlive it.
    static const std::vector<std::int64_t> none;
    return _sessionData ? _sessionData->SuggestedBetSizes : none;
}

void BetSelect::FillBetOptions(const BetRule& rule) {
    const auto& bets = SuggestedBets();
    std::vector<BetOption*> kept;
    for (std::size_t i = 0; i < betOptions.size(); ++i) {
        BetOption* option = betOptions[i];
        // With six buttons and four bets, buttons 0 to 3 are filled and 4 and 5 destroyed. With
        // eight bets, the last two get no button. Without a session every button goes.
        if (i >= bets.size()) {
            if (option) {
                platform::engine::Object::Destroy(option->GetObject());
            }
            continue;
        }
        // An empty slot is kept too, so the other buttons stay at the same index as their bet in a
        // later fill. The bet at that index is not shown.
        kept.push_back(option);
        if (!option) {
            continue;
        }
        const BetMarking marking = rule ? rule(bets[i]) : BetMarking{};
        option->SetBetOption(bets[i], marking.isRudevav, marking.isLocked);
        // The handler goes through a Ref that is checked at the click, so it does not rely on this
        // object still being there.
        const platform::engine::Ref<BetSelect> self(this);
        option->onSelect = [self](std::int64_t bet) {
            if (auto* select = self.Get()) {
                select->OnSelectBet(bet);
            }
        };
    }
    // The destroyed buttons leave the list, so a later fill finds only living ones.
    betOptions = std::move(kept);
    _showsBets = true;
    BetsShown.Raise();
}

std::vector<BetOption*> BetSelect::ShownOptions() const {
    std::vector<BetOption*> shown;
    // Before the first fill the buttons hold no bet yet, so none are reported.
    if (!_showsBets) {
        return shown;
    }
    for (auto* option : betOptions) {
        if (option) {
            shown.push_back(option);
        }
    }
    return shown;
}

}  // namespace features::lobby
