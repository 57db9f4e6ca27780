#pragma once
// JokerRudevavBetSelect: the bet-select popup of a game whose first rudevav is a joker rudevav
// (namespace features::lobby). The rudevav's spins are bought with jokers; the popup sells
// them before the bet is chosen.
//
// It starts in its buy view: the buy text names the spins and the jokers one purchase costs
// (the session's joker data, "spins" and "jokerAmount", with the big joker icon behind), the
// buy button starts the purchase and the continue button plays without a bet choice (bet 0).
// A purchase whose answer has the spins activated, or a session whose spins are active
// already, switches to the active state: with suggested bets the active view shows them as
// plain bets; without any the game starts with bet 0 at once. A failed purchase makes the buy
// button usable again.
//
// Rules: main thread only.

#include "core/base/RudevavConfig.h"
#include "features/lobby/betselect/RudevavBetSelect.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::lobby {

class JokerRudevavBetSelect : public RudevavBetSelect {
public:
    // --- Set in the scene
    ui::DefaultButton* buySpinsButton = nullptr;
    ui::DefaultButton* continueButton = nullptr;
    ui::LocalizedText* buySpinsText = nullptr;
    platform::engine::Object* activeView = nullptr;
    platform::engine::Object* buyView = nullptr;

    void SetBetSizes() override;
    void SetActiveState();

    // The purchase's outcomes.
    void OnPurchasedJokerSpins(const core::network::RudevavConfig::JokerData& joker);
    void OnPurchasedJokerSpinsFailed();

    bool InActiveView() const { return _activeShown; }

private:
    // The joker data of the session's first rudevav, or null.
    const core::network::RudevavConfig::JokerData* SessionJoker() const;
    void ShowViews(bool active);

    platform::engine::Subscription _continueClicked;
    bool _activeShown = false;
};

}  // namespace features::lobby
