#pragma once
// CollectCurrencyAnimation: the flourish of the calendar currency's icon when the balance
// grows (namespace features::calendars::DailyBonusCalendar). It remembers the balance when it
// starts; while shown, every Updated with a larger balance restarts the tween animations under
// the icon and the feature logo. A smaller or equal balance changes nothing.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class CollectCurrencyAnimation : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* currencyIcon = nullptr;
    platform::engine::Object* featureLogo = nullptr;

    int LastAmount() const { return _lastAmount; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdated();

    int _lastAmount = 0;
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
