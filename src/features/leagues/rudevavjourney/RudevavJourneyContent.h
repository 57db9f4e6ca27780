#pragma once
// The journey's compiled-in content (namespace features::leagues::RudevavJourney): the teasers
// (feature, bar, tab, game), the map selection overlay and the new-start, treasure and help
// popups, under the addresses of RudevavJourney::Feature.

#include <string>
#include <vector>

namespace features::leagues::RudevavJourney {

void RegisterRudevavJourneyContent(std::vector<std::string> skinLabels);

}  // namespace features::leagues::RudevavJourney
