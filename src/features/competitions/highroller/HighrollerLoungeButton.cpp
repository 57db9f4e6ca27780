/*
 * Swaps the lobby view and the lounge with one button and lets the views drive its caption. A
 * click only activates the other view; the text changes when that view raises Activated, so it
 * also follows a switch made elsewhere. Visibility is settled once, on waking.
 */
#include "features/competitions/highroller/HighrollerLoungeButton.h"

#include "features/competitions/highroller/HighrollerFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::Highroller {

void HighrollerLoungeButton::Awake() {
    DefaultButton::Awake();
    const auto* feature = Feature::Instance();
    // A missing feature counts as not being a high roller, so the button hides then too.
    GetObject().SetActive(feature && feature->IsPlayerHighroller());
    // The handlers hold a Ref and test it at each call, so one that runs after the button is gone
    // does nothing.
    const platform::engine::Ref<HighrollerLoungeButton> self(*this);
    if (lobbyView) {
        _lobby = lobbyView->Activated.SubscribeScoped([self](auto&, bool) {
            if (auto* button = self.Get()) {
                button->LobbyActive();
            }
        });
    }
    if (highrollerView) {
        _lounge = highrollerView->Activated.SubscribeScoped([self](auto&, bool) {
            if (auto* button = self.Get()) {
                button->LoungeActive();
            }
        });
    }
}

void HighrollerLoungeButton::ActualClick() {
    if (!lobbyView || !highrollerView) {
        return;
    }
    // Any state other than an active lobby leads back to the lobby.
    if (lobbyView->IsActive()) {
        highrollerView->Activate(false);
    } else {
        lobbyView->Activate(false);
    }
}

void HighrollerLoungeButton::LoungeActive() {
    if (buttonText) {
        buttonText->SetTranslationSlug(LoungeSlug);
    }
}

void HighrollerLoungeButton::LobbyActive() {
    if (buttonText) {
        buttonText->SetTranslationSlug(LobbySlug);
    }
}

}  // namespace features::competitions::Highroller
