#pragma once
// TutorialLine: the player view's line "Tutorial: <bubble text>" once for each tutorial overlay
// that shows.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace screens::layers::TutorialStory {

class TutorialLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _bubble;
};

}  // namespace screens::layers::TutorialStory
