#pragma once
// The Plus layer's compiled-in scenes (namespace features::shop::PlusLayer): the two-offer and
// the single-offer purchase scene.

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace features::shop::PlusLayer {

void BuildPlusScene(platform::engine::Scene& scene, int boxes);
void RegisterPlusLayerContent(std::vector<std::string> skinLabels);

}  // namespace features::shop::PlusLayer
