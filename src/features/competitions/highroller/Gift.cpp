/*
 * Runs the unwrapping of a gift as one coroutine. Each step starts tweens through DOPlayAll, keeps
 * the handles it returns and waits until none of them plays before the next step begins.
 * IsUnwrapped turns true only after the last step.
 */
#include "features/competitions/highroller/Gift.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/RewardItem.h"

namespace features::competitions::Highroller {

namespace {

using platform::engine::Object;
using platform::tween::TweenHandle;

// False for an empty list, so a step whose object is missing or has no tweens is passed without
// waiting.
bool AnyPlaying(const std::vector<TweenHandle>& tweens) {
    return std::any_of(tweens.begin(), tweens.end(),
                       [](const TweenHandle& t) { return t.IsPlaying(); });
}

void Show(Object* object) {
    if (object) {
        object->SetActive(true);
    }
}

}  // namespace

std::vector<TweenHandle> Gift::DOPlayAll(Object& object, bool replay,
                                         std::optional<std::string_view> id) {
    std::vector<TweenHandle> touched;
    for (auto* animation : object.GetComponents<platform::tween::TweenAnimation>()) {
        if (id && animation->Id() != *id) {
            continue;
        }
        if (replay) {
            animation->Play();
        } else if (animation->Tween().IsComplete()) {
            continue;
        } else {
            animation->Restart();
        }
        touched.push_back(animation->Tween());
    }
    return touched;
}

void Gift::Unwrap(core::data::RewardHelper::Reward reward) {
    _unwrapped = false;
    StartRoutine(Unwrapping(std::move(reward)));
}

// The reward is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle after the first wait.
platform::engine::Routine Gift::Unwrapping(core::data::RewardHelper::Reward reward) {
    using platform::engine::WaitForSeconds;
    if (auto* item = rewardItem.Get()) {
        item->SetReward(reward);
    }
    const auto near = gift.Get() ? DOPlayAll(*gift, false, NearId) : std::vector<TweenHandle>{};
    while (AnyPlaying(near)) {
        co_await WaitForSeconds{0};
    }
    const auto opening = lid.Get() ? DOPlayAll(*lid, true) : std::vector<TweenHandle>{};
    // Counted from the start of the lid's tweens, not their end: with a lid tween of 0.4 s the
    // glow shows at 0.1 s and the loop below waits about 0.3 s more.
    co_await WaitForSeconds{GlowDelay};
    Show(particles.Get());
    Show(glow.Get());
    while (AnyPlaying(opening)) {
        co_await WaitForSeconds{0};
    }
    if (auto* item = rewardItem.Get()) {
        Object& itemObject = item->GetObject();
        itemObject.SetActive(true);
        const auto shown = DOPlayAll(itemObject, true);
        while (AnyPlaying(shown)) {
            co_await WaitForSeconds{0};
        }
    }
    // Looked up again, since the item may have been destroyed during the waits above.
    if (auto* item = rewardItem.Get()) {
        Object& itemObject = item->GetObject();
        // Both levels must exist; otherwise the item stays where it is.
        if (Object* parent = itemObject.Parent(); parent && parent->Parent()) {
            itemObject.SetParent(parent->Parent());
        }
    }
    _unwrapped = true;
}

}  // namespace features::competitions::Highroller
