#include "features/minigames/richspoils/GameTeaser.h"

#include "features/minigames/richspoils/CollectSuitcasesView.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"

namespace features::minigames::RichSpoils {

void GameTeaser::Awake() {
    DefaultGameTeaser::Awake();
    if (auto* event = Event::Instance()) {
        OnDataChanged(*event);
    }
}

void GameTeaser::OnEnable() {
    DefaultGameTeaser::OnEnable();
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->OnDataChanged(updated);
        }
    });
}

void GameTeaser::OnDisable() {
    _updated = {};
    DefaultGameTeaser::OnDisable();
}

void GameTeaser::OnDataChanged(Event& event) {
    auto* display = collectSuitcasesView.Get();
    if (!display || !event.Data()) {
        return;
    }
    if (event.Status() != GameStatus::Running) {
        display->OnCollectableStatus();
    } else {
        display->UpdateView();
    }
}

void GameTeaser::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoScene();
    }
}

void GameTeaser::OnTapCollect() {
    if (auto* event = Event::Instance()) {
        event->OpenGameScene();
    }
}

}  // namespace features::minigames::RichSpoils
