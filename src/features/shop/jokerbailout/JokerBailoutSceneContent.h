#pragma once
// The compiled-in popup "jokerbailout/scenes/JokerBailout" (namespace features::shop): a dimmed
// backdrop and a window with the headline (Headline), the text (Description) and the button
// to the shop (ShopButton, label Text).
//
//   features::shop::RegisterJokerBailoutContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace features::shop {

void RegisterJokerBailoutContent(std::vector<std::string> skinLabels);
void BuildJokerBailoutScene(platform::engine::Scene& scene);

}  // namespace features::shop
