/*
 * Asks the trophy shop feature to open its main scene, and does nothing while that feature has no
 * instance.
 */
#include "features/calendars/dailybonuscalendar/TrophyShopButton.h"

#include "features/progression/trophyshop/TrophyShopFeature.h"

namespace features::calendars::DailyBonusCalendar {

void TrophyShopButton::OpenTrophyShop() {
    if (auto* shop = features::progression::TrophyShop::Feature::Instance()) {
        shop->OpenMainScene("");
    }
}

}  // namespace features::calendars::DailyBonusCalendar
