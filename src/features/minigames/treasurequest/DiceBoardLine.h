#pragma once
// DiceBoardLine: what the player sees of the dice board (namespace
// features::minigames::TreasureQuest):
//
//   "Dice board: stage 1 | field 3 | 2 throws | 12%"            at each change of the state
//   "Dice board: rolled 2 + 3 | path 4 5 6 7 8"                 at each throw's answer
//   "Dice board: rewards Both | 5 000 chips, booster-xp"        as a reward popup opens

#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::TreasureQuest {

class Event;
struct DataResponse;

class DiceBoardLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string StateText(const DataResponse& data);
    static std::string RollText(const DataResponse& data);

private:
    ui::player::LastLine _state;
    int _rolls = 0;
    const void* _rewardPopup = nullptr;
};

}  // namespace features::minigames::TreasureQuest
