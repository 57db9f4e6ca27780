#pragma once
// The journey's compiled-in content (namespace features::leagues::RudevavJourney): the teasers
// (feature, bar, tab, game), the map selection overlay and the new-start, treasure and help
// popups, under the addresses of RudevavJourney::Feature.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::leagues::RudevavJourney {

// The game teaser's template and the scenes, as registered.
void BuildGameTeaser(platform::engine::Object& root);
void BuildMapSelection(platform::engine::Scene& scene);
void BuildTreasure(platform::engine::Scene& scene);
void BuildHelp(platform::engine::Scene& scene);

void RegisterRudevavJourneyContent(std::vector<std::string> skinLabels);

}  // namespace features::leagues::RudevavJourney
