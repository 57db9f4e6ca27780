#pragma once
// CollectScreen: the mailbox's presentation of collected rewards (namespace
// features::social::Mailbox::Scenes): each reward scales in over 0.5 s, stays 2 s and scales
// away over 0.1 s, one after another; then the screen hides. The reward shown last is kept
// for the player view.
//
//   screen.Show(message.CollectedRewards);
//
// Rules: main thread only; the presentation runs on the screen and ends with it.

#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RewardSpawner;
}

namespace features::social::Mailbox::Scenes {

class CollectScreen : public platform::engine::Component {
public:
    static constexpr double ScaleInSeconds = 0.5;
    static constexpr double HoldSeconds = 2.0;
    static constexpr double ScaleOutSeconds = 0.1;

    // --- Set in the scene
    platform::engine::Object* reward = nullptr;
    ui::RewardSpawner* rewardSpawner = nullptr;

    void Show(const std::vector<core::data::RewardHelper::Reward>& rewards);

    // "+ <amount> <name>" of the reward presented last, and how many were presented.
    const std::string& PresentedLine() const { return _presentedLine; }
    int PresentedCount() const { return _presentedCount; }

private:
    platform::engine::Routine Present(std::vector<core::data::RewardHelper::Reward> rewards);

    int _currentRewardIndex = 0;
    platform::tween::TweenHandle _scale;
    std::string _presentedLine;
    int _presentedCount = 0;
};

}  // namespace features::social::Mailbox::Scenes
