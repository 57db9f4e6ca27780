#pragma once
// MultiTapComponent: raises onMultiTap when its object is clicked tapAmounts times in a row,
// each tap at most maxTimeBetweenTaps seconds (unscaled) after the one before (namespace ui).
//
//   auto& secret = logo.AddComponent<MultiTapComponent>();
//   secret.tapAmounts = 5;
//   secret.onMultiTap.Subscribe([] { OpenDevBar(); });
//
// The first tap of a series counts as tap 1. The counter is not reset when it fires: more
// quick taps do not fire again until a pause longer than maxTimeBetweenTaps starts a new
// series.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

class MultiTapComponent : public platform::engine::Component,
                          public platform::ui::IPointerClickHandler {
public:
    // --- Set in the scene
    int tapAmounts = 2;
    float maxTimeBetweenTaps = 0.3f;
    platform::engine::Event<> onMultiTap;

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

private:
    // Unscaled seconds of the last tap; 0 = none yet.
    double _lastTap = 0;
    int _taps = 0;
};

}  // namespace ui
