/*
 * Runs the opening of a box as routines on the box itself. ShowChosen and ShowMissed each start
 * one: it fills the prize, plays the gift's tweens with the matching id, waits until they stop,
 * opens the lid and then switches on the effects and the prize. DOPlayAll starts the tweens and
 * returns their handles, which the routines poll to know when to go on. A reference that is not
 * set just skips its step.
 */
#include "features/shop/giftbox/GiftBox.h"

#include <algorithm>

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "ui/RewardItem.h"

namespace features::shop::GiftBox {

namespace {

using platform::engine::WaitForSeconds;
using platform::tween::TweenHandle;

constexpr double kShrinkSeconds = 0.2;
constexpr double kGreySeconds = 0.5;
constexpr platform::engine::Color kGrey{0.5, 0.5, 0.5, 1};

// False for an empty list, so a box without a gift or matching tweens goes straight on to the lid.
bool AnyPlaying(const std::vector<TweenHandle>& tweens) {
    return std::any_of(tweens.begin(), tweens.end(),
                       [](const TweenHandle& tween) { return tween.IsPlaying(); });
}

void Show(platform::engine::Object* object) {
    if (object) {
        object->SetActive(true);
    }
}

}  // namespace

std::vector<TweenHandle> GiftBox::DOPlayAll(platform::engine::Object& object, bool alsoReplay,
                                            std::optional<std::string_view> id) {
    std::vector<TweenHandle> touched;
    for (auto* animation : object.GetComponents<platform::tween::TweenAnimation>()) {
        if (id && animation->Id() != *id) {
            continue;
        }
        if (alsoReplay) {
            animation->Play();
        } else if (animation->Tween().IsComplete()) {
            // A completed tween is left out of the result, so callers do not wait for it.
            continue;
        } else {
            animation->Restart();
        }
        touched.push_back(animation->Tween());
    }
    return touched;
}

void GiftBox::ShowChosen(const Prize& prize) {
    // The routine takes its own copy of the prize, because it can run on after the caller's
    // reference is gone.
    StartRoutine(Chosen(prize));
}

void GiftBox::ShowMissed(const Prize& prize) {
    StartRoutine(Missed(prize));
}

platform::engine::Routine GiftBox::OpenLid() {
    if (auto* cover = lid.Get()) {
        DOPlayAll(*cover, true);
    }
    // A fixed pause that does not follow the lid's tween: with a lid tween of 0.3 s, the next step
    // comes 0.1 s before the lid stops.
    co_await WaitForSeconds{LidPause};
}

platform::engine::Routine GiftBox::Chosen(Prize prize) {
    if (auto* item = rewardItem.Get()) {
        item->SetReward(prize);
    }
    const auto tweens = gift.Get() ? DOPlayAll(*gift, false, NearId) : std::vector<TweenHandle>{};
    while (AnyPlaying(tweens)) {
        co_await WaitForSeconds{0};
    }
    co_await OpenLid();
    Show(particles.Get());
    Show(glow.Get());
    if (auto* item = rewardItem.Get()) {
        Show(&item->GetObject());
    }
}

platform::engine::Routine GiftBox::Missed(Prize prize) {
    if (auto* item = rewardItem.Get()) {
        item->SetReward(prize);
    }
    // Not awaited: the shrink and the greying run alongside the "down" tweens.
    platform::tween::Scale(GetObject().GetTransform(), MissedScale, kShrinkSeconds);
    if (auto* background = bg.Get()) {
        const platform::engine::Ref<foundation::SkinableImage> target(*background);
        const auto from = background->GetColor();
        // Blends each channel on its own: a red of 0.75 is 0.625 at t = 0.5 and 0.5 at the end.
        platform::tween::Tweens::Float(0, 1, kGreySeconds, [target, from](double t) {
            if (auto* image = target.Get()) {
                image->SetColor({from.r + (kGrey.r - from.r) * t, from.g + (kGrey.g - from.g) * t,
                                 from.b + (kGrey.b - from.b) * t, from.a + (kGrey.a - from.a) * t});
            }
        }).SetTarget(*background);
    }
    const auto tweens = gift.Get() ? DOPlayAll(*gift, false, DownId) : std::vector<TweenHandle>{};
    while (AnyPlaying(tweens)) {
        co_await WaitForSeconds{0};
    }
    co_await OpenLid();
    Show(glow.Get());
    if (auto* item = rewardItem.Get()) {
        Show(&item->GetObject());
        // The prize sits inside the box, so 0.8 within the box's 0.9 shows at 0.72 of full size.
        platform::tween::Scale(item->GetObject().GetTransform(), MissedRewardScale, kShrinkSeconds);
    }
}

}  // namespace features::shop::GiftBox
