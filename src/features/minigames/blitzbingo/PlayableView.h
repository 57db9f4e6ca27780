#pragma once
// BlitzBingo::PlayableView: the side view's page once all balls are in (namespace
// features::minigames::BlitzBingo): the bingo prize, the upgraded prize and the upgrade's
// cost, refreshed each time the page is enabled; play starts a plain round, wager an upgraded
// one.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::BlitzBingo {

class PlayableView : public ui::SwitchViewController {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> rewardAmount;
    platform::engine::Ref<foundation::SkinableText> rewardUpgradeAmount;
    platform::engine::Ref<foundation::SkinableText> rewardUpgradeCost;

    void OnTapPlay();
    void OnTapWager();

protected:
    void OnEnable() override;
};

}  // namespace features::minigames::BlitzBingo
