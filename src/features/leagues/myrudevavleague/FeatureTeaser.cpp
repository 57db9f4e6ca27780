/*
 * Connects the leaderboard event to its teaser: updates drive the badge, and clicks open the info
 * overlay or the game teaser.
 */
#include "features/leagues/myrudevavleague/FeatureTeaser.h"

#include <string>

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"

namespace features::leagues::MyRudevavLeague {

namespace {

// Checked anew at each click, as the event can end or lock while the teaser is on screen.
Event* Playable() {
    auto* event = Event::Instance();
    return event && event->IsActive() && event->IsUnlocked() ? event : nullptr;
}

}  // namespace

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& e) {
        if (auto* view = self.Get()) {
            view->OnDataUpdate(e);
        }
    });
    // The subscription only reports later changes, so the badge gets its first state here. Without
    // an event there is neither.
    OnDataUpdate(*event);
}

void FeatureTeaser::OnDataUpdate(const Event& event) {
    SetBadgeVisibility(event.HasNotification());
}

void FeatureTeaser::ClickedInLobbyScene() {
    if (Playable()) {
        Event::ShowOverlay(std::string(Event::InfoAddress));
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Playable();
    auto* scenes = core::scenes::ScenesManager::Running();
    // Needs a running scene manager, a play scene and a playable event; if one is missing, the
    // click does nothing.
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated.Reset();
}

}  // namespace features::leagues::MyRudevavLeague
