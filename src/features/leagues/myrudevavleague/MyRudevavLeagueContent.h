#pragma once
// The personal rudevav leaderboard's compiled-in content: its four teasers, the listing's rows,
// the reward overview and the two win popups.

#include <string>
#include <vector>

namespace features::leagues::MyRudevavLeague {

void RegisterMyRudevavLeagueContent(std::vector<std::string> skinLabels);

}  // namespace features::leagues::MyRudevavLeague
