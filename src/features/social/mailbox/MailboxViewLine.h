#pragma once
// MailboxViewLine: "Mailbox view: <n> shown (<filter>) | first: <title>" on each change of the
// list the open mailbox popup shows, and "Mailbox collect: + <amount> <name>" for each reward
// its collect screen presents ("+ 5 000 Chips"); nothing while no mailbox popup is open.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::social::Mailbox {

class MailboxViewLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
    int _presented = 0;
};

}  // namespace features::social::Mailbox
