/*
 * Runs the joker popup's two states: an offer to buy spins, and the bet buttons once the joker is
 * activated. SetBetSizes, called at the end of Setup, fills the offer and moves on at once if the
 * session's joker is already active; otherwise a purchase can do so. Continuing without a purchase
 * reports the bet 0.
 */
#include "features/lobby/betselect/JokerRudevavBetSelect.h"

#include <string>

#include "core/data/Game.h"
#include "features/lobby/betselect/BetSelectLogChannel.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

// Looks at the session's first rudevav only. The result points into the session's data, so it must
// not be kept beyond the session.
const core::network::RudevavConfig::JokerData* JokerRudevavBetSelect::SessionJoker() const {
    const auto& session = SessionData();
    if (!session || session->Rudevavs.empty() || !session->Rudevavs.front().Joker) {
        return nullptr;
    }
    return &*session->Rudevavs.front().Joker;
}

void JokerRudevavBetSelect::SetBetSizes() {
    const auto* joker = SessionJoker();
    if (buySpinsText) {
        // Without joker data the text still gets both replacements, each as 0.
        buySpinsText->SetReplacements("spins", std::to_string(joker ? joker->Config.Spins : 0),
                                      "jokerAmount",
                                      std::to_string(joker ? joker->Config.Cost : 0));
        buySpinsText->SetSuffix(foundation::TextIcons::JokerBig());
    }
    const platform::engine::Ref<JokerRudevavBetSelect> self(this);
    if (buySpinsButton) {
        // The subscription is scoped, so it is held in a member to outlast this method.
        _buyClicked = buySpinsButton->Clicked.SubscribeScoped([self] {
            if (auto* select = self.Get()) {
                select->BuySpins();
            }
        });
    }
    if (continueButton) {
        _continueClicked = continueButton->Clicked.SubscribeScoped([self] {
            if (auto* select = self.Get()) {
                // Continuing chooses no bet, which is reported as 0.
                select->OnSelectBet(0);
            }
        });
    }
    // Starts from the buy view in every case, so both views have a definite state even if
    // SetActiveState reports a bet without switching.
    ShowViews(false);
    if (joker && joker->Activated) {
        SetActiveState();
    }
}

void JokerRudevavBetSelect::SetActiveState() {
    // The bets come from the session given to Setup, also after a purchase; the joker data from
    // the purchase is not used for them.
    const auto& session = SessionData();
    if (session && session->HasSuggestedBetSizes()) {
        // Filled before the view is switched, so the buttons already carry their bets when they
        // appear. No rule is passed, so they are neither marked as rudevav nor locked.
        FillBetOptions();
        ShowViews(true);
        return;
    }
    // With no bets to choose from there is nothing to show, so the popup goes straight on with 0,
    // as the continue button does.
    OnSelectBet(0);
}

void JokerRudevavBetSelect::BuySpins() {
    auto* feature = JokerRudevav::Feature::Instance();
    if (!feature) {
        foundation::Log::Warning("No joker rudevav feature to buy spins for " +
                                     (Game() ? Game()->Slug() : std::string("no game")),
                                 features::lobby::BetSelectLogChannel);
        return;
    }
    if (!Game()) {
        return;
    }
    // The purchase answers through callbacks, so each one checks the Ref before it touches the
    // popup.
    const platform::engine::Ref<JokerRudevavBetSelect> self(this);
    feature->BuyJokerRudevavSpins(
        Game(),
        [self](const core::network::RudevavConfig::JokerData& joker) {
            if (auto* select = self.Get()) {
                select->OnPurchasedJokerSpins(joker);
            }
        },
        [self] {
            if (auto* select = self.Get()) {
                select->OnPurchasedJokerSpinsFailed();
            }
        });
}

void JokerRudevavBetSelect::OnPurchasedJokerSpins(
    const core::network::RudevavConfig::JokerData& joker) {
    // If the joker is not activated, the buy view simply stays.
    if (joker.Activated) {
        SetActiveState();
    }
}

void JokerRudevavBetSelect::OnPurchasedJokerSpinsFailed() {
    if (buySpinsButton) {
        // Lets the player try again after a failed purchase; the buy view is still showing.
        buySpinsButton->SetInteractable(true);
    }
}

void JokerRudevavBetSelect::ShowViews(bool active) {
    // Recorded even if a view is missing, so the state does not depend on which views are set.
    _activeShown = active;
    if (buyView) {
        buyView->SetActive(!active);
    }
    if (activeView) {
        activeView->SetActive(active);
    }
}

}  // namespace features::lobby
