/*
 * Offers up to three bets and sends the tapped one to the duel's service. Activate passes the list
 * of choices to SetUp, which ties each slot's button to an amount, a label and a click handler;
 * Tap checks the wallet and sends. The slot number is the shared index into the choices, _bound,
 * _amounts and _clicks.
 */
#include "features/competitions/highrollerduel/BetView.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::competitions::HighrollerDuel {

// Slot 0 is highBet, 1 midBet and anything else lowBet. The choices are used in the order given,
// without sorting, so a list of one fills only highBet.
ui::DefaultButton* BetView::Button(std::size_t slot) const {
    switch (slot) {
        case 0:
            return highBet.Get();
        case 1:
            return midBet.Get();
        default:
            return lowBet.Get();
    }
}

void BetView::Activate(const std::vector<std::int32_t>& choices, bool instant) {
    SetUp(0, choices);
    SetUp(1, choices);
    SwitchViewController::Activate(instant);
    // The third slot is set up after the base call, so whatever runs inside that call still finds
    // its earlier binding.
    SetUp(2, choices);
}

void BetView::SetUp(std::size_t slot, const std::vector<std::int32_t>& choices) {
    auto* button = Button(slot);
    if (!button) {
        return;
    }
    // No choice past the list is read: a button without one hides.
    if (slot >= choices.size()) {
        // The old amount stays in _amounts, which is harmless because Tap and Summary both look at
        // _bound first.
        _bound[slot] = false;
        _clicks[slot].Reset();
        button->GetObject().SetActive(false);
        return;
    }
    button->GetObject().SetActive(true);
    // Tap switches the button off, so a new round of choices has to switch it on again.
    button->SetInteractable(true);
    const platform::engine::Ref<BetView> self(*this);
    // Replaces the subscription of an earlier Activate, so one tap does not run two handlers.
    _clicks[slot] = button->Clicked.SubscribeScoped([self, slot] {
        if (auto* view = self.Get()) {
            view->Tap(slot);
        }
    });
    _bound[slot] = true;
    _amounts[slot] = choices[slot];
    if (auto* label = button->GetObject().GetComponentInChildren<foundation::SkinableText>(true)) {
        label->SetText(
            foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")) + " " +
            core::l10n::CoreExtensionMethods::ToChipString(choices[slot], false));
    }
}

void BetView::Tap(std::size_t slot) {
    auto* button = Button(slot);
    auto* event = Event::Instance();
    auto* service = event ? event->Service() : nullptr;
    // The wallet is read at the moment of the tap. An exact match is enough: 500 chips allow a bet
    // of 500, 499 do not.
    if (!_bound[slot] || !button || !button->Interactable() || !service ||
        Event::WalletChips() < _amounts[slot]) {
        return;
    }
    // Switched off before the command goes out, so a second tap on this button fails the check
    // above.
    button->SetInteractable(false);
    service->SendBetCommand(_amounts[slot]);
}

// Lists the bound amounts in slot order: with 500 and 100 bound and the third slot hidden it gives
// "500 / 100", and with none bound an empty text.
std::string BetView::Summary() const {
    std::string text;
    for (std::size_t slot = 0; slot < _amounts.size(); ++slot) {
        if (!_bound[slot]) {
            continue;
        }
        text += (text.empty() ? "" : " / ") + std::to_string(_amounts[slot]);
    }
    return text;
}

}  // namespace features::competitions::HighrollerDuel
