#pragma once
// The hall of fame's compiled-in content: "halloffame/teaser/Bar Teaser",
// "halloffame/teaser/Feature Teaser" and the two scenes.
//
//   HallOfFame::RegisterHallOfFameContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::social::HallOfFame {

void RegisterHallOfFameContent(std::vector<std::string> skinLabels);

}  // namespace features::social::HallOfFame
