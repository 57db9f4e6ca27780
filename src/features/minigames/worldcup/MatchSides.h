#pragma once
// MatchSides: which team of a match goes left and which right (namespace
// features::minigames::Worldcup). Team_1 is left and Team_2 right, swapped when Team_2 is the
// player's country; the goals travel with their team.

#include <cstdint>
#include <string>

#include "features/minigames/worldcup/WorldcupData.h"

namespace features::minigames::Worldcup {

struct MatchSides {
    std::string left;
    std::string right;
    std::int32_t leftGoals = 0;
    std::int32_t rightGoals = 0;

    static MatchSides Of(const Config& match, const std::string& myCountry);
};

}  // namespace features::minigames::Worldcup
