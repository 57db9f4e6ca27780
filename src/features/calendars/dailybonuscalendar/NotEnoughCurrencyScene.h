#pragma once
// NotEnoughCurrencyScene: the popup "NotEnoughCurrencyScene" (namespace
// features::calendars::DailyBonusCalendar); its one button closes it and opens the currency
// shop.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::calendars::DailyBonusCalendar {

class NotEnoughCurrencyScene : public core::scenes::SceneController {
public:
    void OnTapShopButton();

protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::calendars::DailyBonusCalendar
