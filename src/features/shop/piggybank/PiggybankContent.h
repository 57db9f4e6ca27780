#pragma once
// The piggy bank's compiled-in content (namespace features::shop::Piggybank): one builder per
// kind of scene, registered at every theme's addresses (main scene, Feature and Bar teasers),
// and the stamp card, the info layer and the three sale popups.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::shop::Piggybank {

void BuildMainScene(platform::engine::Scene& scene);
void BuildFeatureTeaser(platform::engine::Object& root);
void BuildBarTeaser(platform::engine::Object& root);
void RegisterPiggybankContent(std::vector<std::string> skinLabels);

}  // namespace features::shop::Piggybank
