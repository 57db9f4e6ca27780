#pragma once
// VovedaroWheel::SoundButton: the fortune wheel's sound switch, a SwapButton with the wheel's
// click sound (namespace features::collection::VovedaroWheel). It starts showing the
// feature's SoundEnabled as its active state; a click toggles it and stores the new state as
// SoundEnabled, which raises the feature's SoundStatusChanged.
//
// Rules: main thread only.

#include <string>

#include "ui/SwapButton.h"

namespace features::collection::VovedaroWheel {

class SoundButton : public ui::SwapButton {
public:
    std::string ClickSoundAddress() const override;

protected:
    void Start() override;
    void ActualClick() override;
};

}  // namespace features::collection::VovedaroWheel
