#pragma once
// ClubChatLine: "Club chat: <n> messages, <k> new | last: <name>: <text>" on each rebuild of
// the shown club chat ("| last" left out without messages); nothing while no chat is shown.

#include "ui/player/PlayerLine.h"

namespace features::social::Clubs {

class ClubMessages;

class ClubChatLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    const ClubMessages* _chat = nullptr;
    int _rebuilds = -1;
};

}  // namespace features::social::Clubs
