#pragma once
// TreasureQuest::FinalRewardItem: one prize of the treasure's final reward popup (namespace
// features::minigames::TreasureQuest). It waits invisible at its parent's origin and flies to
// its place (position, rotation, ease) with Move.
//
// Rules: main thread only.

#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "ui/RewardPrefab.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::TreasureQuest {

class FinalRewardItem : public ui::RewardPrefab {
public:
    // --- Set in the scene
    platform::engine::Vector2 position{0, 0};
    double rotation = 0;
    platform::tween::Ease ease = platform::tween::Ease::OutBack;

    void ResetItem();
    void Move(double duration, std::function<void()> completion);

protected:
    void Awake() override;

private:
    platform::ui::CanvasGroup& Group();

    platform::engine::Ref<platform::ui::CanvasGroup> _group;
};

}  // namespace features::minigames::TreasureQuest
