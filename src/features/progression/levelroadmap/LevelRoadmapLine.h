#pragma once
// LevelRoadmapLine: "Roadmap: 12 → 15 | milestones 5 collected, 15, 20, 30" when the roadmap's
// road is built: the level the token starts on, the level it goes to, and each milestone of
// the map by level, marked when its item is collected.

#include <cstdint>
#include <string>

#include "features/progression/levelroadmap/LevelRoadmapData.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::LevelRoadmap {

class LevelRoadmapLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string Text(std::int32_t from, std::int32_t to, const MilestoneMap& milestones);

private:
    ui::player::LastLine _last;
};

}  // namespace features::progression::LevelRoadmap
