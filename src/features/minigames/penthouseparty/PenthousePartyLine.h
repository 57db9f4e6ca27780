#pragma once
// PenthousePartyLine: the penthouse challenge in the player view, each line once per change:
//   "Penthouse: floor 001 | 7 spins to go | 1 200 000 / 5 000 000"   the floor's record
//   "Penthouse: level completed"     a game teaser shows the two decision buttons
//   "Penthouse: down to 000"         a descent of the shaft ended on that floor label

#include <string>

#include "features/minigames/penthouseparty/EventData.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::PenthouseParty {

class PenthousePartyLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The record's line; empty before a floor is known (no spins granted).
    static std::string StateText(const EventData& data);

private:
    ui::player::LastLine _state;
    ui::player::LastLine _completed;
    int _descents = 0;
    bool _descentsSeen = false;
};

}  // namespace features::minigames::PenthouseParty
