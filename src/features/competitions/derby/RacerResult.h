#pragma once
// Derby::RacerResult: a horse's colour and place as the race ended (namespace
// features::competitions::Derby). The game teaser copies them into the win scene's parameters
// when it opens the scene, so that the scene never reads the track's horses, which a status
// arriving meanwhile destroys.

#include <vector>

#include "features/competitions/derby/RaceColor.h"

namespace features::competitions::Derby {

struct RacerResult {
    RaceColor Color = RaceColor::Blue;
    int Place = 0;

    friend bool operator==(const RacerResult&, const RacerResult&) = default;
};

using RacerResults = std::vector<RacerResult>;

}  // namespace features::competitions::Derby
