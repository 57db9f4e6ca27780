#pragma once
// ClubsSceneLine: "Clubs: <page or tab>" ("club info", "search", "overview", "messages" ...)
// whenever the open clubs overlay shows another view; nothing while none is open.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::social::Clubs {

class ClubsSceneLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::social::Clubs
