#pragma once
// Egypt::FrontPillarBackgroundItem: the pillar in front of the Egypt strip (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt), whose blurred copy shows while the
// strip moves fast: its opacity is |velocity| / blurryIntensity / 100, clamped to 0..1, and 0
// at rest.
//
// Rules: main thread only. Follows the strip's class-wide VelocityChanged while it lives.

#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

class FrontPillarBackgroundItem : public ParallaxSnapBackgroundItem {
public:
    // --- Set in the scene
    platform::ui::CanvasGroup* blurryPillar = nullptr;
    double blurryIntensity = 1;

    virtual void OnVelocityChanged(double velocity);
    double Velocity() const { return _velocity; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    double _velocity = 0;
    platform::engine::Subscription _velocityChanged;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
