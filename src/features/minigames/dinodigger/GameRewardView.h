#pragma once
// DinoDigger::GameRewardView: the summary of the finished digging game (namespace
// features::minigames::DinoDigger): the player's name and avatar, the digs, hits and misses, and
// the button to the reward popup, shown only when the game left rewards.
//
// Rules: main thread only.

#include <optional>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class Text;
}
namespace ui {
class Avatar;
class DefaultButton;
}  // namespace ui

namespace features::minigames::DinoDigger {

class GameRewardView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> rewardBtn;
    platform::engine::Ref<platform::ui::Text> playerNameTxt;
    platform::engine::Ref<platform::ui::Text> dugUpTxt;
    platform::engine::Ref<platform::ui::Text> discoveredTxt;
    platform::engine::Ref<platform::ui::Text> missedOutTxt;
    platform::engine::Ref<ui::Avatar> playerAvatar;

    void Initialize();
    void UpdateView(const LastGameData& lastGame);
    void OnTapCollectReward();

    const std::optional<LastGameData>& Shown() const { return _lastGame; }

private:
    std::optional<LastGameData> _lastGame;
    platform::engine::Subscription _clicked;
};

}  // namespace features::minigames::DinoDigger
