#pragma once
// RudevavJourneyLine: "Journey: <status> on <map> | <collected>/<total> stars | <d> days <h>
// hours left" (hours begun), once per change of the journey's status, map or stars (the countdown
// alone writes no line), from the first status answer on. Without a map: "Journey: <status>".
//
// JourneyTasksLine: "Journey tasks: <title> <progress>%, ..." for the tasks the game teaser
// shows, once per change of their texts, statuses or progress.
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::leagues::RudevavJourney {

class RudevavJourneyLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

class JourneyTasksLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::leagues::RudevavJourney
