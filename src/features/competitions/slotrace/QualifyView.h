#pragma once
// SlotRace::QualifyView: waiting to be matched (namespace features::competitions::SlotRace),
// with the connecting view's light cycle. Activate shows it with its cancel button (which
// sends the cancel command), ActivateNotCancelable animated without it.
//
// Rules: main thread only.

#include "features/competitions/slotrace/ConnectingView.h"

namespace features::competitions::SlotRace {

class QualifyView : public ConnectingView {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> cancelButton;

    void Activate(bool instant) override;
    void ActivateNotCancelable();
    // Bound to the cancel button.
    void OnTapCancel();
};

}  // namespace features::competitions::SlotRace
