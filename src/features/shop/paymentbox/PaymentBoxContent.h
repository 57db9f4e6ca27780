#pragma once
// The payment box's compiled-in content (namespace features::shop::PaymentBox): the Feature and
// Bar teasers, the list scene, the opening scene and the two info scenes.

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace features::shop::PaymentBox {

void RegisterPaymentBoxContent(std::vector<std::string> skinLabels);

// The scene builders, for tests that load them under addresses of their own.
void BuildMainLayer(platform::engine::Scene& scene);
void BuildOpenBoxLayer(platform::engine::Scene& scene);

}  // namespace features::shop::PaymentBox
