/*
 * Mirrors the event's bug count in a progress teaser and sends taps on to the event or the play
 * scene. Initialize sets up the base teaser, subscribes to the event and draws once through
 * Refresh, which also handles each later Updated. Without an event it stops after the base set-up.
 */
#include "features/minigames/ramsesbug/Teaser.h"

#include <string>

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::minigames::RamsesBug {

void Teaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<Teaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->Refresh(updated);
        }
    });
    Refresh(*event);
}

void Teaser::Refresh(Event& event) {
    SetBadgeVisibility(event.HasNotification());
    const int c = event.BugsCollected();
    const int max = event.MaxBugs();
    // The casts come before the division, as whole numbers would give 0 for any partial count: 3
    // of 12 bugs gives 0.25 and the label "3/12".
    SetProgress(max > 0 ? static_cast<float>(c) / static_cast<float>(max) : 0.0f);
    if (auto* bar = GetProgressBar()) {
        bar->SetProgressText(std::to_string(c) + "/" + std::to_string(max));
    }
}

void Teaser::ClickedInLobbyScene() {
    if (auto* event = Event::Instance()) {
        event->OpenGameScene();
    }
}

void Teaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    // A tap does nothing unless the scenes manager, its play scene and the event are all there.
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

}  // namespace features::minigames::RamsesBug
