#pragma once
// PaidView: the duel's waiting view after the bet (namespace
// features::competitions::HighrollerDuel), with a cancel button that sends the cancel
// command once; while matching the cancel is disabled.
//
//   paidView.Activate(false);               // cancel enabled
//   paidView.ActivateNotCancelable();        // MATCHING
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace ui {
class DefaultButton;
}

namespace features::competitions::HighrollerDuel {

class PaidView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<ui::DefaultButton> discontinueBtn;

    void Activate(bool instant) override;
    void ActivateNotCancelable();
    void OnTapCancel();
    bool Cancelable() const;

private:
    platform::engine::Subscription _click;
};

}  // namespace features::competitions::HighrollerDuel
