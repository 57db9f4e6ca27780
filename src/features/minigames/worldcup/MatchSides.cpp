/*
 * Puts a match in display order; an empty country keeps the stored order, even when Team_2 is
 * empty and would compare equal.
 */
#include "features/minigames/worldcup/MatchSides.h"

namespace features::minigames::Worldcup {

MatchSides MatchSides::Of(const Config& match, const std::string& myCountry) {
    if (!myCountry.empty() && match.Team_2 == myCountry) {
        return {match.Team_2, match.Team_1, match.Points_team_2, match.Points_team_1};
    }
    return {match.Team_1, match.Team_2, match.Points_team_1, match.Points_team_2};
}

}  // namespace features::minigames::Worldcup
