/*
 * Keeps the switch's active state and the feature's sound setting equal, at start and after each
 * click.
 */
#include "features/collection/vovedarowheel/SoundButton.h"

#include "features/collection/vovedarowheel/Button.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"

namespace features::collection::VovedaroWheel {

std::string SoundButton::ClickSoundAddress() const {
    return ButtonClickSound;
}

void SoundButton::Start() {
    ui::SwapButton::Start();
    SetActive(Feature::SoundEnabled());
}

void SoundButton::ActualClick() {
    // The base click toggles the state, so it must run before Active() is read.
    ui::SwapButton::ActualClick();
    Feature::SetSoundEnabled(Active());
}

}  // namespace features::collection::VovedaroWheel
