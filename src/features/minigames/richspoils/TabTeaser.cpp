/*
 * Keeps the play-scene tab in step with the event: Initialize subscribes to Updated and draws
 * once, and each later update redraws through UpdateProgression. A click opens the event's game
 * teaser in the play scene.
 */
#include "features/minigames/richspoils/TabTeaser.h"

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/RichSpoilsProgress.h"
#include "foundation/assets/SkinableText.h"
#include "ui/ProgressBar.h"

namespace features::minigames::RichSpoils {

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<TabTeaser> self(this);
    // The callback goes through a Ref, so an update that finds the teaser gone does nothing.
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->UpdateProgression(updated);
        }
    });
    // Draws the record already held, since Updated may not be raised again for some time.
    UpdateProgression(*event);
}

void TabTeaser::UpdateProgression(Event& event) {
    const auto& record = event.Data();
    if (!record) {
        // Only the badge changes here; bar and text keep their previous state.
        SetBadgeVisibility(false);
        return;
    }
    SetBadgeVisibility(event.HasNotification());
    // The bar uses the record's Progress, the text below Amount and Max, so the two can differ.
    SetProgress(ClampedProgress(*record));
    if (auto* text = progressionAmountTxt.Get()) {
        text->SetText(CollectedText(*record));
    }
}

void TabTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

void TabTeaser::OnDestroy() {
    // The subscription is dropped before the base tears down, so no update reaches a
    // half-destroyed teaser.
    _updated = {};
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::minigames::RichSpoils
