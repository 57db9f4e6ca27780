#pragma once
// LoginErrorLine: the player view's line of the login popup's error, "Login: <error text>",
// written when the popup shows a new error (its line breaks as blanks).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace screens::account {

class LoginErrorLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace screens::account
