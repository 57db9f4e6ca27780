/*
 * Shows a prize by tweening it out of a hidden state: ResetItem sets alpha, scale, rotation and
 * position to zero, and Move starts four tweens of equal duration from there. Awake resets too, so
 * the item is invisible before its first Move.
 */
#include "features/minigames/treasurequest/FinalRewardItem.h"

#include <utility>

#include "features/minigames/treasurequest/BoardTweens.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

void FinalRewardItem::Awake() {
    RewardPrefab::Awake();
    ResetItem();
}

// Looks the canvas group up on first use, adds one if the object has none, and keeps it.
platform::ui::CanvasGroup& FinalRewardItem::Group() {
    if (!_group) {
        auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
        _group = group ? group : &GetObject().AddComponent<platform::ui::CanvasGroup>();
    }
    return *_group.Get();
}

void FinalRewardItem::ResetItem() {
    // Running tweens are killed before the values are set, as they would otherwise overwrite them
    // on their next step.
    platform::tween::Tweens::Kill(GetObject());
    platform::tween::Tweens::Kill(GetTransform());
    platform::tween::Tweens::Kill(Group());
    Group().SetAlpha(0);
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition({0, 0});
    GetTransform().SetLocalScale({0, 0, 0});
}

void FinalRewardItem::Move(double duration, std::function<void()> completion) {
    ResetItem();
    FadeGroup(Group(), 1, duration);
    platform::tween::Scale(GetTransform(), 1, duration);
    platform::tween::Rotate(GetTransform(), {0, 0, rotation}, duration);
    // The movement tween takes the configured ease and carries the completion; an empty completion
    // is not attached.
    auto move = MoveAnchored(GetObject(), position, duration).SetEase(ease);
    if (completion) {
        move.OnComplete(std::move(completion));
    }
}

}  // namespace features::minigames::TreasureQuest
