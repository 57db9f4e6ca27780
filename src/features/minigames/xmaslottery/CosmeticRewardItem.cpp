/*
 * Fills one cosmetic item and flies it in. Initialize hides and collapses the animated part and
 * sets the picture or reward; Move then starts four tweens with the same duration, ease and delay,
 * so they run in step. The part stays inactive through the delay and is switched on when the
 * tweens start.
 */
#include "features/minigames/xmaslottery/CosmeticRewardItem.h"

#include "features/profile/legacy/AvatarRewardPrefab.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/RewardItem.h"

namespace features::minigames::XmasLottery {

namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::tween::Tweens;

// Reuses the object's group if it has one, so repeated moves do not add a second.
platform::ui::CanvasGroup& GroupOf(platform::engine::Object& object) {
    auto* group = object.GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : object.AddComponent<platform::ui::CanvasGroup>();
}

}  // namespace

void CosmeticRewardItem::Initialize(const core::data::RewardHelper::Reward& reward) {
    if (auto* part = animated.Get()) {
        // Inactive and at scale zero, the part is not seen at its resting place before Move brings
        // it in.
        part->SetActive(false);
        part->GetTransform().SetLocalScale({0, 0, 0});
        part->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    // A profile picture without an avatarImage falls through to rewardItem, as the other types do.
    if (type == CosmeticsTypes::ProfilePic && avatarImage) {
        avatarImage->SetAvatar(reward.Data());
    } else if (auto* item = rewardItem.Get()) {
        item->SetReward(reward);
    }
}

void CosmeticRewardItem::Move(Vector2 from, double duration, platform::tween::Ease ease,
                              double delay) {
    auto* part = animated.Get();
    // Without an animated part there is nothing to move, and the item stays as Initialize left it.
    if (!part) {
        return;
    }
    auto& group = GroupOf(*part);
    auto& rect = platform::ui::EnsureRect(*part);
    auto& transform = part->GetTransform();
    // The start callback runs after the delay, when the object may be gone, so it holds a Ref
    // instead of a reference.
    const platform::engine::Ref<platform::engine::Object> shown(*part);
    Tweens::Float(0.5, 1, duration, [&group](double alpha) { group.SetAlpha(alpha); })
        .SetTarget(group)
        .SetEase(ease)
        .SetDelay(delay);
    // The tween runs a factor, not a position. From (200, -100), t = 0 gives (200, -100), t = 0.5
    // gives (100, -50) and t = 1 gives (0, 0).
    Tweens::Float(0, 1, duration,
                  [&rect, from](double t) { rect.SetAnchoredPosition(from * (1 - t)); })
        .SetTarget(rect)
        .SetEase(ease)
        .SetDelay(delay);
    // The first value replaces the zero scale from Initialize: the part appears at half size and
    // grows to 1, with z held at 1.
    Tweens::Float(0.5, 1, duration,
                  [&transform](double scale) {
                      transform.SetLocalScale({scale, scale, 1});
                  })
        .SetTarget(transform)
        .SetEase(ease)
        .SetDelay(delay);
    // Turns about the z axis, from a quarter turn to upright. Only this tween carries the start
    // callback; as all four share the delay, one is enough to show the part.
    Tweens::Float(90, 0, duration,
                  [&transform](double angle) {
                      transform.SetLocalEulerAngles({0, 0, angle});
                  })
        .SetTarget(transform)
        .SetEase(ease)
        .SetDelay(delay)
        .OnStart([shown] {
            if (auto* object = shown.Get()) {
                object->SetActive(true);
            }
        });
}

}  // namespace features::minigames::XmasLottery
