#pragma once
// ProfileButton: the top bar's button that opens the profile overlay (namespace ui).
//
// Rules: main thread only.

#include <string_view>

#include "ui/DefaultButton.h"

namespace ui {

class ProfileButton : public DefaultButton {
public:
    static constexpr std::string_view ProfileSceneAddress = "profile/scenes/Profile";

protected:
    void ActualClick() override;
};

}  // namespace ui
