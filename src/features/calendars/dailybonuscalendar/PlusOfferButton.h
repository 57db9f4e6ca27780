#pragma once
// PlusOfferButton: the Plus pass's button on the calendar screens (namespace
// features::calendars::DailyBonusCalendar): the offer while the pass is not bought, a
// checkmark once it is, redrawn on every Updated; a click opens the Plus offer.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class PlusOfferButton : public ui::DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Object* button = nullptr;
    platform::engine::Object* checkmark = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    void Draw();

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
