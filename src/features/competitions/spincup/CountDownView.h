#pragma once
// SpinCup::CountDownView: the time to the cup's start (namespace
// features::competitions::SpinCup). Showing it fixes the end at server time + the seconds of
// Activate and shows the time left every second, as many times as there were seconds, the
// first at once; beside it the player's trophies and a button to the trophy shop.
//
// Rules: main thread only. The ticks are timers of the view.

#include "foundation/UnixTime.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class Text;
}

namespace features::competitions::SpinCup {

class CountDownView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> amountLabel;
    platform::engine::Ref<platform::ui::Text> timeLabel;

    using SwitchViewController::Activate;
    void Activate(int seconds);
    int SecondsLeft() const { return _secondsLeft; }

    // Bound to the shop button.
    void OnTapShop();

protected:
    void OnActivated(bool wasInstant) override;

private:
    void Tick();

    foundation::DateTime _endTime{};
    int _secondsLeft = 0;
};

}  // namespace features::competitions::SpinCup
