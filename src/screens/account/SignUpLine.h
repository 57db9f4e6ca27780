#pragma once
// SignUpLine: the player view's lines of the registration scenes: "Sign-up bonus: <label>"
// for the bonus label of the sign-up layer and of the form when each opens, and
// "Registration: <slug>" while a field of the form shows an error.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace screens::account {

class SignUpLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _layerBonus;
    ui::player::LastLine _formBonus;
    ui::player::LastLine _error;
};

}  // namespace screens::account
