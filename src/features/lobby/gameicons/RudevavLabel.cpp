/*
 * Drives one text label from a repeating delayed action that flips between two states. Init and
 * OnEnable can come in either order: whichever finds both a rudevav and an active object starts
 * the action. _state names what the next tick may show, not what is on screen.
 */
#include "features/lobby/gameicons/RudevavLabel.h"

#include <string>
#include <utility>

#include "core/data/Rudevav.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::lobby::GameIcons {

namespace {

constexpr std::string_view SwitchTimerId = "rudevav-label-switch";

std::string Translate(std::string_view slug) {
    auto* localization = core::l10n::LocalizationManager::Running();
    // Without a running localization the slug itself shows between marks, so "rudevav.minbet"
    // reads "###rudevav.minbet###".
    return localization ? localization->GetTranslatedText(slug) : "###" + std::string(slug) + "###";
}

}  // namespace

void RudevavLabel::Init(std::shared_ptr<core::data::Data::Rudevav> rudevav) {
    _rudevav = std::move(rudevav);
    // On an inactive object the start is left to OnEnable, which finds the rudevav stored above.
    if (GetObject().ActiveInHierarchy()) {
        StartAnimating();
    }
}

void RudevavLabel::OnEnable() {
    if (_rudevav) {
        StartAnimating();
    }
}

void RudevavLabel::StartAnimating() {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, SwitchTimerId, [this] { SwitchRudevavLabel(); }, SwitchSeconds, -1, true);
}

foundation::SkinableText* RudevavLabel::Label() const {
    return GetObject().GetComponent<foundation::SkinableText>();
}

void RudevavLabel::SwitchRudevavLabel() {
    auto* label = Label();
    if (!_rudevav || !label) {
        return;
    }
    using core::l10n::CoreExtensionMethods;
    const bool active = _rudevav->Active();
    // With a minimum bet the ticks run amount, bet, amount; with 0 this branch is never taken and
    // the amount is written again.
    if (_rudevav->MinBetAmount() != 0 && _state == State::Bet) {
        label->SetText(active ? Translate("rudevav.minbet") + " " +
                                    CoreExtensionMethods::ToChipString(_rudevav->MinBetAmount())
                              : std::string(InactiveText));
        _state = State::Amount;
        return;
    }
    label->SetText(active ? CoreExtensionMethods::ToChipString(_rudevav->Amount())
                          : std::string(InactiveText));
    _state = State::Bet;
}

}  // namespace features::lobby::GameIcons
