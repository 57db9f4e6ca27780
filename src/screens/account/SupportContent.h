#pragma once
// The compiled-in scenes of the support (namespace screens::account): the scene
// "support/scenes/Support" and the popup "support/scenes/DeleteAccount".

#include <string>
#include <vector>

namespace screens::account {

void RegisterSupportContent(std::vector<std::string> skinLabels);

}  // namespace screens::account
