/*
 * Shows a stage's joker price and hides the whole object at 0, including the unlock button placed
 * under it.
 */
#include "features/calendars/pluscalendar/JokerUnlock.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::calendars::PlusCalendar {

void JokerUnlock::Set(std::int32_t jokerPrice) {
    GetObject().SetActive(jokerPrice != 0);
    if (amountLabel) {
        amountLabel->SetText(std::to_string(jokerPrice));
    }
}

}  // namespace features::calendars::PlusCalendar
