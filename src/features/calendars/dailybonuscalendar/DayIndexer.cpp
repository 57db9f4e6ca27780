/*
 * Shows a day number as one or two digit pictures and runs the idle effects on them. SetIndex
 * splits the number through DigitsOf and turns the parts into picture addresses under the event's
 * current theme variant. The component can be reused for another number, since the left digit is
 * switched on or off on every call.
 */
#include "features/calendars/dailybonuscalendar/DayIndexer.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "ui/layout/ImageFX.h"

namespace features::calendars::DailyBonusCalendar {

DayIndexer::Digits DayIndexer::DigitsOf(int number) {
    const std::string text = std::to_string(number);
    // Anything below 10 goes whole to the right digit; 10 already splits into "1" and "0".
    if (number < 10) {
        return {"", text};
    }
    return {text.substr(0, 1), text.substr(1, 1)};
}

void DayIndexer::SetIndex(int number) {
    auto* event = Event::Instance();
    const std::string prefix =
        event ? event->GetAssetAddressVariant("images/calendar/numbers/number") : std::string();
    const auto digits = DigitsOf(number);
    if (leftDigit) {
        // Showing 9 after 12 hides the left digit, whose old address stays until a two-digit
        // number comes.
        leftDigit->GetObject().SetActive(!digits.left.empty());
        if (!digits.left.empty()) {
            leftDigit->SetAddress(prefix + "_" + digits.left);
        }
    }
    if (rightDigit) {
        rightDigit->SetAddress(prefix + "_" + digits.right);
    }
}

void DayIndexer::StartIdle() {
    // Either effect may be missing from the template.
    for (auto* effect : {leftEffect, rightEffect}) {
        if (effect) {
            effect->Play();
        }
    }
}

void DayIndexer::StopIdle() {
    for (auto* effect : {leftEffect, rightEffect}) {
        if (effect) {
            effect->Stop(false);
        }
    }
}

}  // namespace features::calendars::DailyBonusCalendar
