#pragma once
// CurrencyStatus: the calendar currency's counter on the calendar screens (namespace
// features::calendars::DailyBonusCalendar), drawn when it starts and on every Updated of the
// event; its button opens the currency shop.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}

namespace features::calendars::DailyBonusCalendar {

class CurrencyStatus : public platform::engine::Component {
public:
    // --- Set in the scene
    foundation::SkinableText* label = nullptr;

    void OpenShopOverlay();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
