#pragma once
// MagicBonusWheel::BarTeaser: the wheel's teaser in the play scene's bottom bar (namespace
// features::bonuses::MagicBonusWheel), a feature teaser whose `label` shows exactly while the
// feature is not unlocked.
//
// Rules: main thread only.

#include "ui/teasers/DefaultFeatureTeaser.h"

namespace platform::engine {
class Object;
}

namespace features::bonuses::MagicBonusWheel {

class BarTeaser : public ui::DefaultFeatureTeaser {
public:
    // --- Set in the template
    platform::engine::Object* label = nullptr;

    void Initialize(core::Teasers::Teaser& teaser) override;

protected:
    void FeatureUnlocked() override;

private:
    void ShowLabel();
};

}  // namespace features::bonuses::MagicBonusWheel
