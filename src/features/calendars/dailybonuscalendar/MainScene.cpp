/*
 * Plays the intro shortly after opening and answers the overlay's buttons according to the page
 * that is active at that moment. Views are set in the scene, and one that is missing counts as
 * inactive. Closing runs the base class first and then the check for an open prize.
 */
#include "features/calendars/dailybonuscalendar/MainScene.h"

#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "features/calendars/dailybonuscalendar/CalenderView.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "foundation/extensions/DelayedActions.h"

namespace features::calendars::DailyBonusCalendar {

void MainScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    foundation::ExtensionMethods::DelayAction(
        *this,
        [] {
            if (auto* sound = SoundController::Instance()) {
                sound->PlayIntro();
            }
        },
        IntroDelay);
}

void MainScene::OnTapCalendarButton() {
    if (calendarView && calendarView->IsActive()) {
        if (auto* manager = calendarView->Manager()) {
            manager->ScrollToFirstOpenDay();
        }
    }
}

void MainScene::OnTapHelpButton() {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    using Screen = Event::HelpLayerScreen;
    // The first active page in this order decides; if none is active, the tap opens nothing.
    if (calendarView && calendarView->IsActive()) {
        event->ShowHelpLayer(Screen::HowTo);
    } else if (raffleView && raffleView->IsActive()) {
        event->ShowHelpLayer(Screen::Raffle);
    } else if (talentsView && talentsView->IsActive()) {
        event->ShowHelpLayer(Screen::Talents);
    }
}

void MainScene::OnRequestCloseScene() {
    // Read before the base call, which may itself start the closing. A repeated request during
    // closing then does not ask the prize tool again.
    const bool wasClosing = IsClosing();
    SceneController::OnRequestCloseScene();
    if (wasClosing) {
        return;
    }
    if (auto* prizeTool = features::bonuses::PrizeTool::Feature::Instance()) {
        prizeTool->CheckForOpenPrize();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
