#pragma once
// Derby::PaidView: the entry is booked, the race not yet matched (namespace
// features::competitions::Derby). The get-wager-back text shows only when a wager was paid;
// the cancel button sends the cancel command.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::Derby {

class PaidView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> getWagerBack;

    void Activate(bool instant) override;
    // Bound to the cancel button.
    void OnTapCancel();
};

}  // namespace features::competitions::Derby
