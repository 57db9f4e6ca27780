/*
 * Shows the event's ball count as progress, text and badge, and decides where a tap leads.
 * Initialize subscribes to the event and draws once; later changes arrive through OnDataUpdate.
 * Taps read the event's state anew and do not use what is drawn.
 */
#include "features/minigames/blitzbingo/FeatureTeaser.h"

#include <algorithm>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::minigames::BlitzBingo {

// The early return avoids dividing by zero, and the clamp keeps the bar within its range: 3 of 10
// gives 0.3, 12 of 10 gives 1.
float FeatureTeaser::ProgressOf(int current, int max) {
    if (max <= 0) {
        return 0;
    }
    return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](BlitzBingoEvent& updated) {
        if (auto* view = self.Get()) {
            view->OnDataUpdate(updated);
        }
    });
    // Draws the present state at once, since the subscription only reports later changes.
    OnDataUpdate(*event);
}

void FeatureTeaser::OnDataUpdate(BlitzBingoEvent& event) {
    const int current = event.CollectedBalls();
    const int max = event.TotalCollectableBalls();
    SetProgress(ProgressOf(current, max));
    if (auto* bar = GetProgressBar()) {
        // The text is not clamped, so 12 of 10 reads "12/10" beside a full bar.
        bar->SetProgressText(std::to_string(current) + "/" + std::to_string(max));
    }
    SetBadgeVisibility(event.HasNotification());
}

void FeatureTeaser::ClickedInLobbyScene() {
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    if (event->CollectableOrStarted()) {
        BlitzBingoEvent::OpenBingoScene();
        return;
    }
    // Reached when there is no round to open. The feature bar closes first, and with no last
    // played game that is all the tap does.
    core::scenes::ScenesManager::Helper().CloseFeatureBarScene();
    auto* data = core::data::DataManager::Running();
    if (auto game = data ? data->Games().LastPlayedGame() : nullptr) {
        // The event travels as the "event" scene parameter, typed as its base class.
        game->Play(foundation::SceneParameter(
            "event", platform::engine::Ref<core::feature::BaseTeaserable>(event)));
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = BlitzBingoEvent::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

// Releases the subscription before the base tears the teaser down, so no update reaches a
// half-destroyed view.
void FeatureTeaser::OnDestroy() {
    _updated = {};
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::minigames::BlitzBingo
