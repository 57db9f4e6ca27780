#pragma once
// The gift box's compiled-in content (namespace features::shop::GiftBox): the popup
// "adgift/scenes/GiftBox" with three boxes ("GiftBox1" to "GiftBox3").

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace features::shop::GiftBox {

void RegisterGiftBoxContent(std::vector<std::string> skinLabels);
void BuildGiftBoxScene(platform::engine::Scene& scene);

}  // namespace features::shop::GiftBox
