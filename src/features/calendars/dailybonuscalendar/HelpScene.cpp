/*
 * Opens the pager on the page asked for, without animation; with no pager or no readable
 * "startscreen" the pager is left alone.
 */
#include "features/calendars/dailybonuscalendar/HelpScene.h"

#include "foundation/extensions/TypedReads.h"
#include "platform/ui/ScrollSnap.h"

namespace features::calendars::DailyBonusCalendar {

void HelpScene::Initialize(const core::scenes::SceneParameter& parameter) {
    int screen = 0;
    if (scrollSnap &&
        foundation::ExtensionMethods::TryGetValueAs(parameter, "startscreen", screen)) {
        scrollSnap->GoToPage(screen, false);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
