#pragma once
// LoyaltyLine: "Loyalty: tier <n> <slug> | <points> points | month <monthly>/<goal> | offer
// <slug or none>" once the first heartbeat has been applied and whenever one of them changes.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::Loyalty {

class LoyaltyLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::progression::Loyalty
