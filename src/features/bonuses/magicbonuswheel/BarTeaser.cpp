/*
 * Keeps the locked label in step with the feature's state, on initialization and again on
 * unlocking.
 */
#include "features/bonuses/magicbonuswheel/BarTeaser.h"

#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "platform/engine/Object.h"

namespace features::bonuses::MagicBonusWheel {

void BarTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    ShowLabel();
}

void BarTeaser::FeatureUnlocked() {
    ShowLabel();
}

void BarTeaser::ShowLabel() {
    if (label) {
        const auto* feature = Feature::Instance();
        // A feature that does not exist counts as locked, so the label stays visible.
        label->SetActive(!feature || !feature->IsUnlocked());
    }
}

}  // namespace features::bonuses::MagicBonusWheel
