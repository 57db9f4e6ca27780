#pragma once
// HighrollerLine: "High roller: active | 4 200 / 5 000 points | 2 days left" (or "inactive",
// without the time) once a heartbeat carried the status, again on every change (the time as
// its largest part).
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::Highroller {

class HighrollerLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::competitions::Highroller
