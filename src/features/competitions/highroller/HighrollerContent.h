#pragma once
// The compiled-in scenes of the high-roller status (namespace
// features::competitions::Highroller): the became popup with its reload button, the info
// popup with its active and inactive blocks, the gift popup and the offer selection with its
// six tiles.

#include <string>
#include <vector>

namespace features::competitions::Highroller {

void RegisterHighrollerContent(std::vector<std::string> skinLabels);

}  // namespace features::competitions::Highroller
