#pragma once
// The two information popups the shop opens (namespace features::shop::ShopV2):
// "highroller/scenes/HighrollerInfo", which explains the high-roller package to a player who
// is not a high roller and has no behaviour of its own, and "ads/scenes/rewardinfo", which
// explains rewarded videos; its watch button closes it and starts a rewarded video of the
// placement Default.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class DefaultButton;
}

namespace features::shop::ShopV2 {

class HighrollerInfoScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

class RewardInfoScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> watchButton;

    void OnTapWatchButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

// Registers both popups.
void RegisterInfoPopupsContent(std::vector<std::string> skinLabels);

}  // namespace features::shop::ShopV2
