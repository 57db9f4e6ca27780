#pragma once
// AchievementsListLine: "Achievements <area>: <entry>, <entry>, ..." whenever the list shown
// in the overlay changes: the tiles of a category list (their names) or the cards of an
// achievement list (their names, "(collect)" after those with rewards waiting). Nothing while
// the overlay is closed or the shown list is empty.

#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::Achievements {

class BasicView;

class AchievementsListLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The entries of the view's shown list, joined by ", "; empty when it shows none.
    static std::string Entries(const BasicView& view);

private:
    ui::player::LastLine _last;
};

}  // namespace features::profile::Achievements
