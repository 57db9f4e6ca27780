#pragma once
// PlusScene: the Plus pass offer, "PlusScene" with two boxes or "SinglePlusScene" with one
// (namespace features::calendars::DailyBonusCalendar). Buying one pass disables the other.
// While the pass is not bought the popup reads the calendar again 10 s after each
// initialisation; every Updated of the event initialises it again. Offers are blocked for
// 20 s from each initialisation and unblocked when the popup goes.
//
// Rules: main thread only. No subscription outlives the popup.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace features::calendars::DailyBonusCalendar {

class PurchaseBox;

class PlusScene : public core::scenes::SceneController {
public:
    static constexpr double ReloadSeconds = 10;
    static constexpr double OfferBlockSeconds = 20;

    // --- Set in the scene
    PurchaseBox* box1 = nullptr;
    PurchaseBox* box2 = nullptr;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void Setup();

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
