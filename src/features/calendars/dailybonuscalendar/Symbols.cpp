/*
 * Drives a row of image slots from a list of ids: each non-null slot is shown or hidden by its
 * position, and a shown one gets a theme address built from its id, with "_active" appended below
 * the match count.
 */
#include "features/calendars/dailybonuscalendar/Symbols.h"

#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void Symbols::Initialize(const std::vector<int>& ids, int matches) {
    auto* event = Event::Instance();
    for (std::size_t i = 0; i < images.size(); ++i) {
        auto* image = images[i];
        if (!image) {
            continue;
        }
        const bool shown = i < ids.size();
        image->GetObject().SetActive(shown);
        // Without an event a slot within the ids still becomes visible but keeps its earlier
        // address.
        if (!shown || !event) {
            continue;
        }
        const bool active = static_cast<int>(i) < matches;
        image->SetAddress(
            event->GetAssetAddressVariant("images/lotterie/raffle_ticket_symbols/symbol_" +
                                          std::to_string(ids[i]) + (active ? "_active" : "")));
    }
}

}  // namespace features::calendars::DailyBonusCalendar
