#pragma once
// Derby::OptInView: the entry to the next race, with the chip wager or for free (namespace
// features::competitions::Derby). Showing it greys the wager button out while the wallet holds
// fewer chips than the service's wager and writes the wager with the chip icon; the wager
// button then sends nothing.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::competitions::Derby {

class OptInView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> wagerAmountLabel;
    platform::engine::Ref<platform::engine::Object> wagerGreyOutButton;

    // Whether the wallet covers the service's wager.
    static bool CanAffordWager();

    // Bound to the wager and free buttons.
    void OnTapWager();
    void OnTapFree();

protected:
    void OnActivated(bool wasInstant) override;
};

}  // namespace features::competitions::Derby
