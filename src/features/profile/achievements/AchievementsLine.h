#pragma once
// AchievementsLine: "Achievements: rank <n> | <points> / <next rank points> points | <k> to
// collect" whenever the data controller's user data or records give a new text, from the first
// overview answer on. k counts the achievements with something to collect: the stored records
// and the overview's featured ones that have no record yet.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::Achievements {

class AchievementsDataController;

class AchievementsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static int ToCollect(const AchievementsDataController& controller);

private:
    ui::player::LastLine _last;
};

}  // namespace features::profile::Achievements
