/*
 * Fades a pillar's blurred copy with the strip's speed. Awake hides the copy and subscribes to the
 * strip's velocity; OnDestroy ends the subscription.
 */
#include "features/calendars/dailybonuscalendar/themes/FrontPillarBackgroundItem.h"

#include <algorithm>
#include <cmath>

#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

void FrontPillarBackgroundItem::Awake() {
    const platform::engine::Ref<FrontPillarBackgroundItem> self(this);
    _velocityChanged = ParallaxHorizontalList::VelocityChanged().SubscribeScoped([self](double v) {
        if (auto* pillar = self.Get()) {
            pillar->OnVelocityChanged(v);
        }
    });
    if (blurryPillar) {
        blurryPillar->SetAlpha(0);
    }
}

void FrontPillarBackgroundItem::OnDestroy() {
    _velocityChanged.Reset();
}

void FrontPillarBackgroundItem::OnVelocityChanged(double velocity) {
    _velocity = velocity;
    // A zero intensity would divide by zero, so the opacity is then left alone. With an intensity
    // of 20, a velocity of -500 gives 500 / 20 / 100 = 0.25.
    if (blurryPillar && blurryIntensity > 0) {
        blurryPillar->SetAlpha(std::clamp(std::abs(velocity) / blurryIntensity / 100, 0.0, 1.0));
    }
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
