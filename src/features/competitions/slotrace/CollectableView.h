#pragma once
// SlotRace::CollectableView: a level of the flag ladder is reached (namespace
// features::competitions::SlotRace); its continue button runs the action given to Activate.
//
// Rules: main thread only.

#include <functional>

#include "ui/SwitchViewController.h"

namespace features::competitions::SlotRace {

class CollectableView : public ui::SwitchViewController {
public:
    using SwitchViewController::Activate;
    void Activate(std::function<void()> onContinue);
    // Bound to the continue button.
    void OnTapContinue();

private:
    std::function<void()> _continueCallback;
};

}  // namespace features::competitions::SlotRace
