#include "features/minigames/richspoils/FeatureTeaser.h"

#include <string>

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/RichSpoilsProgress.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::minigames::RichSpoils {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->UpdateFeatureTeaser(updated);
        }
    });
    UpdateFeatureTeaser(*event);
}

void FeatureTeaser::UpdateFeatureTeaser(Event& event) {
    const auto& record = event.Data();
    _canPlay = record && record->Amount == record->Max;
    auto* bar = GetProgressBar();
    if (!bar) {
        return;
    }
    if (!record) {
        bar->GetObject().SetActive(false);
        return;
    }
    bar->GetObject().SetActive(true);
    bar->SetProgress(CollectedFraction(*record));
    bar->SetProgressText(CollectedText(*record));
    SetBadgeVisibility(_canPlay);
}

void FeatureTeaser::ClickedInLobbyScene() {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    if (_canPlay) {
        event->OpenGameScene();
    } else {
        event->OpenInfoScene();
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
    _updated = {};
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::minigames::RichSpoils
