#pragma once
// GiftSubFeature: the lounge's gift button (namespace features::competitions::Highroller). On
// every feature update it counts down each second to the gift's collectable time:
// "highroller.available_in" and the time as "mm:ss", not tappable; at 0 it switches once to
// "highroller.gift_collect", becomes tappable (collecting the gift) and stops counting. Without
// a gift, or for a player who is not a high roller, it stops.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableText;
}

namespace features::competitions::Highroller {

class Feature;

class GiftSubFeature : public ui::DefaultButton {
public:
    static constexpr const char* CountdownId = "highroller-gift-countdown";

    // --- Set in the template
    foundation::SkinableText* textField = nullptr;

    void FeatureUpdated();
    void UpdateCountdown();

protected:
    void Awake() override;
    void ActualClick() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::competitions::Highroller
