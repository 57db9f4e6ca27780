/*
 * Draws the held state into the teaser's cup, bar and throw count, and leads on to the game scene
 * or the help popup. Awake draws once; between OnEnable and OnDisable each Updated draws again
 * through OnEventUpdated.
 */
#include "features/minigames/treasurequest/GameTeaser.h"

#include <string>

#include "features/minigames/treasurequest/DiceCup.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "features/minigames/treasurequest/TreasureQuestLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "ui/ProgressBar.h"

namespace features::minigames::TreasureQuest {

void GameTeaser::Awake() {
    DefaultGameTeaser::Awake();
    if (auto* event = Event::Instance()) {
        OnEventUpdated(*event);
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
            view->OnEventUpdated(updated);
        }
    });
}

void GameTeaser::OnDisable() {
    _updated = {};
    DefaultGameTeaser::OnDisable();
}

void GameTeaser::OnEventUpdated(Event& event) {
    const auto& data = event.Data();
    if (!data) {
        // Without data the values drawn last stay as they are.
        foundation::Log::Warning(NoDataWarning, LogChannelName);
        return;
    }
    if (auto* cup = diceCup.Get()) {
        cup->Initialize();
    }
    if (auto* bar = progression.Get()) {
        bar->SetProgress(static_cast<float>(data->Progress / 100));
    }
    if (auto* text = throwAmountTxt.Get()) {
        text->SetText(std::to_string(data->AmountThrows));
    }
}

void GameTeaser::UpdateProgress(double progress) {
    const auto* event = Event::Instance();
    // Unlike OnEventUpdated, this shows an empty bar when no throw is left: progress 45 gives 0.45
    // with at least one throw and 0 without.
    const bool none = !event || !event->Data() || event->Data()->AmountThrows < 1;
    if (auto* bar = progression.Get()) {
        bar->SetProgress(none ? 0.0f : static_cast<float>(progress / 100));
    }
}

void GameTeaser::ToEvent() {
    if (auto* event = Event::Instance()) {
        // The answer can come after the event object is gone, so the callback holds a Ref and not
        // the pointer.
        const platform::engine::Ref<Event> target(event);
        event->SendGetGameInfoRequest([target] {
            if (auto* alive = target.Get()) {
                alive->OpenGameScene();
            }
        });
    }
}

void GameTeaser::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoLayer();
    }
}

}  // namespace features::minigames::TreasureQuest
