#pragma once
// The welcome layer's compiled-in overlay (namespace features::bonuses::WelcomeLayer):
// "welcomelayer/scenes/mainscene".

#include <string>
#include <vector>

namespace features::bonuses::WelcomeLayer {

void RegisterWelcomeLayerContent(std::vector<std::string> skinLabels);

}  // namespace features::bonuses::WelcomeLayer
