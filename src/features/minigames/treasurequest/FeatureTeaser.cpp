/*
 * Keeps the teaser's throw count and badge in step with the dice event and turns taps into event
 * calls. Initialize subscribes to Updated, draws what is already known and then asks for fresh
 * game info. Later updates pass through the same OnEventUpdated, so there is one place that fills
 * the view. The event is looked up again at each tap, and without one a tap does nothing.
 */
#include "features/minigames/treasurequest/FeatureTeaser.h"

#include <string>

#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::minigames::TreasureQuest {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    // Subscribing before the request below means that an update raised by its answer is not
    // missed. The scoped subscription lives in _updated.
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->OnEventUpdated(updated);
        }
    });
    OnEventUpdated(*event);
    event->SendGetGameInfoRequest();
}

void FeatureTeaser::OnEventUpdated(Event& event) {
    // Before the first data arrives the teaser shows 0 throws.
    const int throws = event.Data() ? event.Data()->AmountThrows : 0;
    auto* l10n = core::l10n::LocalizationManager::Running();
    const std::string text =
        l10n ? l10n->GetTranslatedText(
                   ThrowsSlug, core::l10n::TextReplacement("amount", std::to_string(throws)))
             : std::to_string(throws);
    if (auto* bar = GetProgressBar()) {
        bar->SetProgressText(text);
    }
    SetBadgeVisibility(event.HasNotification());
}

void FeatureTeaser::ClickedInLobbyScene() {
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<Event> target(event);
        // The game scene opens from the request's callback, not at the tap itself. The Ref is
        // checked there because the event may be gone by then.
        event->SendGetGameInfoRequest([target] {
            if (auto* alive = target.Get()) {
                alive->OpenGameScene();
            }
        });
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    // Both the play scene and the event must exist; here the teaser is shown inside the running
    // scene and no request is sent.
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

void FeatureTeaser::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoLayer();
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultProgressTeaser::OnDestroy();
    // Assigning an empty value releases the subscription, so no further updates reach this teaser.
    _updated = {};
}

}  // namespace features::minigames::TreasureQuest
