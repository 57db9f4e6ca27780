/*
 * Shows how many cards can be collected, animates its card pictures when that number grows and
 * opens the album on a click. Awake subscribes DataUpdated to the feature's Updated event and
 * draws once; from then on each update is compared with the count remembered from the one before.
 * Without a feature the button keeps its scene text but can still be clicked.
 */
#include "features/collection/symbols/MiniButton.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace features::collection::Symbols {

namespace {

std::int32_t CountOf(const Feature& feature) {
    return static_cast<std::int32_t>(feature.CollectableCards().size());
}

}  // namespace

void MiniButton::Awake() {
    DefaultButton::Awake();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<MiniButton> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* button = self.Get()) {
            button->DataUpdated(updated);
        }
    });
    // The current count is stored before the first draw, so cards that were already waiting do not
    // count as growth and set off no animation on creation.
    _collectableCards = CountOf(*feature);
    DataUpdated(*feature);
}

void MiniButton::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

void MiniButton::DataUpdated(const Feature& feature) {
    const auto count = CountOf(feature);
    if (auto* text = collected.Get()) {
        text->SetText(std::to_string(count) + "/" + std::to_string(feature.MaxCollectableCards()));
    }
    // The comparison has to come before the new count is stored. Going from 3 to 5 animates once,
    // not twice; falling from 5 to 2 animates nothing but is remembered, so a later 3 counts as
    // growth again.
    if (count > _collectableCards) {
        AnimateCards();
    }
    _collectableCards = count;
}

void MiniButton::AnimateCards() {
    using platform::tween::Ease;
    ++_animations;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto* card = cards[i].Get();
        if (!card) {
            continue;
        }
        auto& transform = card->GetObject().GetTransform();
        auto to = transform.LocalPosition();
        to.y += 5;
        // The flash starts only after the card's delay, when the picture may be gone, so the
        // callback holds a Ref and checks it.
        const platform::engine::Ref<foundation::SkinableImage> picture(card);
        // Two yoyo loops carry the card up by 5 and back to where it started. Card i begins 0.1 *
        // i late and moves for 0.2 each way, so the third card (i = 2) starts at 0.2 and is back
        // at 0.6. An empty slot is skipped but still uses up its delay.
        platform::tween::Move(transform, to, 0.2)
            .SetDelay(0.1 * static_cast<double>(i))
            .SetEase(Ease::InQuad)
            .SetLoops(2, platform::tween::LoopType::Yoyo)
            .OnStart([picture] {
                if (auto* image = picture.Get()) {
                    foundation::ImgFX::Flash(*image, 2, 0.5f, Ease::OutQuart);
                }
            });
    }
}

void MiniButton::ActualClick() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Feature::MainScenePath));
    }
}

}  // namespace features::collection::Symbols
