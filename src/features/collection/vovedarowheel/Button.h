#pragma once
// VovedaroWheel::Button: a DefaultButton with the fortune wheel's click sound (namespace
// features::collection::VovedaroWheel).
//
// Rules: main thread only.

#include <string>

#include "ui/DefaultButton.h"

namespace features::collection::VovedaroWheel {

inline constexpr const char* ButtonClickSound = "vovedarowheel/sounds/ws-ui-buttonclick";

class Button : public ui::DefaultButton {
public:
    std::string ClickSoundAddress() const override { return ButtonClickSound; }
};

}  // namespace features::collection::VovedaroWheel
