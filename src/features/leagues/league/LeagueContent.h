#pragma once
// The compiled-in scenes and templates of the league (namespace features::leagues::League):
// the feature teaser, the league overlay with its eleven division entries and their row and
// divider templates, the locked popup and the season finale.

#include <string>
#include <vector>

namespace features::leagues::League {

void RegisterLeagueContent(std::vector<std::string> skinLabels);

}  // namespace features::leagues::League
