/*
 * Keeps the feature bar's badge and progress bar in step with the calendar event, and turns taps
 * into a game start or the calendar's list. Initialize subscribes to the event and draws once;
 * from then on each update runs the same OnDataUpdate. Without an event nothing is subscribed and
 * taps do nothing.
 */
#include "features/calendars/pluscalendar/FeatureTeaser.h"

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::calendars::PlusCalendar {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // The handler holds a Ref instead of a bare this, so an update that comes after the view is
    // gone is ignored.
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& e) {
        if (auto* view = self.Get()) {
            view->OnDataUpdate(e);
        }
    });
    // Draws the present state at once, as the subscription only reports later updates.
    OnDataUpdate(*event);
}

void FeatureTeaser::OnDataUpdate(const Event& event) {
    SetBadgeVisibility(event.HasNotification());
    const auto* stage = event.GetCurrentStage();
    // With no current stage the bar keeps the progress it showed last.
    if (auto* bar = GetProgressBar(); bar && stage) {
        bar->showPercent = true;
        SetProgress(stage->Progress());
    }
}

void FeatureTeaser::ClickedInLobbyScene() {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // Runs before the game is looked up, so the bar closes even when there is no last played game.
    core::scenes::ScenesManager::Helper().CloseFeatureBarScene();
    auto* data = core::data::DataManager::Running();
    if (auto game = data ? data->Games().LastPlayedGame() : nullptr) {
        game->Play(foundation::SceneParameter(
            "event", platform::engine::Ref<core::feature::BaseTeaserable>(event)));
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

void FeatureTeaser::OnDestroy() {
    // Ends the subscription before the base class tears down.
    _updated.Reset();
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::calendars::PlusCalendar
