#pragma once
// PrizeToolLine: "Prize: <title> (chips|physical)" whenever a claim popup shows a new prize.

#include "platform/engine/Ref.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::PrizeTool {

class PrizeToolScene;

class PrizeToolLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    platform::engine::Ref<PrizeToolScene> _last;
};

}  // namespace features::bonuses::PrizeTool
