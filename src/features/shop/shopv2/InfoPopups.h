#pragma once
// The information popup the shop opens (namespace features::shop::ShopV2):
// "highroller/scenes/HighrollerInfo", which explains the high-roller package to a player who
// is not a high roller and has no behaviour of its own. (The rewarded videos' popup is the
// video-ads feature's.)
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"

namespace features::shop::ShopV2 {

class HighrollerInfoScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

// Registers the popup.
void RegisterInfoPopupsContent(std::vector<std::string> skinLabels);

}  // namespace features::shop::ShopV2
