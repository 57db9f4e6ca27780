/*
 * Enables and disables the cancel button, whose interactable state is the only record of whether a
 * cancel may still be sent.
 */
#include "features/competitions/highrollerduel/PaidView.h"

#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "ui/DefaultButton.h"

namespace features::competitions::HighrollerDuel {

void PaidView::Activate(bool instant) {
    SwitchViewController::Activate(instant);
    auto* button = discontinueBtn.Get();
    if (!button) {
        return;
    }
    button->SetInteractable(true);
    const platform::engine::Ref<PaidView> self(*this);
    // Keeping the subscription in _click means a repeated Activate overwrites the earlier handle.
    _click = button->Clicked.SubscribeScoped([self] {
        if (auto* view = self.Get()) {
            view->OnTapCancel();
        }
    });
}

void PaidView::ActivateNotCancelable() {
    // Calls the base directly, because this class's own Activate would enable the button again.
    SwitchViewController::Activate(false);
    if (auto* button = discontinueBtn.Get()) {
        button->SetInteractable(false);
    }
}

bool PaidView::Cancelable() const {
    auto* button = discontinueBtn.Get();
    return button && button->Interactable();
}

void PaidView::OnTapCancel() {
    auto* button = discontinueBtn.Get();
    auto* event = Event::Instance();
    auto* service = event ? event->Service() : nullptr;
    // Without a service nothing is sent and the button stays enabled, so a later tap can still
    // cancel.
    if (!button || !button->Interactable() || !service) {
        return;
    }
    button->SetInteractable(false);
    service->SendCancelCommand();
}

}  // namespace features::competitions::HighrollerDuel
