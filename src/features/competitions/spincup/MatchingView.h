#pragma once
// SpinCup::MatchingView: waiting to be matched into a cup (namespace
// features::competitions::SpinCup), with the player's trophies and a button to the trophy shop.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class Text;
}

namespace features::competitions::SpinCup {

class MatchingView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> amountLabel;

    // Bound to the shop button.
    void OnTapShop();

protected:
    void OnActivated(bool wasInstant) override;
};

}  // namespace features::competitions::SpinCup
