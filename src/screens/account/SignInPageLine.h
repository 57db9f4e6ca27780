#pragma once
// SignInPageLine: the player view's line of the group sign-on's page, "Sign-in page: <the
// page's address without its query>", written when a page is shown (the query carries the
// PKCE challenge and is left out).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace screens::account {

class SignInPageLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace screens::account
