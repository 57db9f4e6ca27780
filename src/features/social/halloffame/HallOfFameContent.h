#pragma once
// The hall of fame's compiled-in templates: "halloffame/teaser/Bar Teaser" and
// "halloffame/teaser/Feature Teaser".
//
//   HallOfFame::RegisterHallOfFameContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::social::HallOfFame {

void RegisterHallOfFameContent(std::vector<std::string> skinLabels);

}  // namespace features::social::HallOfFame
