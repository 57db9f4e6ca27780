#pragma once
// The fortune wheel's compiled-in content (namespace features::collection::VovedaroWheel): the
// feature teaser "vovedarowheel/teaser/feature teaser" (object "FortuneWheelTeaser") and the
// scenes of the feature's addresses.

#include <string>
#include <vector>

namespace features::collection::VovedaroWheel {

void RegisterVovedaroWheelContent(std::vector<std::string> skinLabels);

}  // namespace features::collection::VovedaroWheel
