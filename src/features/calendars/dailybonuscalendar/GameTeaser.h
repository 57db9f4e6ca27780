#pragma once
// GameTeaser: the calendar's panel beside a running game (namespace
// features::calendars::DailyBonusCalendar): the calendar currency and the factory's storage
// ("3/8"), renewed on every Updated of the event from activation until it closes; its buttons
// open the calendar, the help's first page and the currency shop.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace foundation {
class SkinableText;
}

namespace features::calendars::DailyBonusCalendar {

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    foundation::SkinableText* currencyAmount = nullptr;
    foundation::SkinableText* trophyStorageAmount = nullptr;

    void Activate() override;
    void Close() override;
    void UpdateTexts();
    void OnTapEventButton();
    void OnTapInfoButton();
    void OnTapCurrencyButton();

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
