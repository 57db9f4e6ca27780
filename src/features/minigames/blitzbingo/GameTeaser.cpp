/*
 * Switches the side view to match the event's status, once on activation and then at each update.
 * A started or collectable round is the end state: the view hands over to the round's scene and
 * ignores later updates.
 */
#include "features/minigames/blitzbingo/GameTeaser.h"

#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/minigames/blitzbingo/PlayableView.h"
#include "features/minigames/blitzbingo/RunningView.h"

namespace features::minigames::BlitzBingo {

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](BlitzBingoEvent& updated) {
        if (auto* view = self.Get()) {
            view->OnUpdate(updated);
        }
    });
    // Applies the current status right away; a round already started therefore closes the view
    // during its own activation.
    OnUpdate(*event);
}

void GameTeaser::OnUpdate(BlitzBingoEvent& event) {
    if (_closing) {
        return;
    }
    switch (event.Status()) {
        case BingoStatus::Running:
        case BingoStatus::Pending:
            // Updates also arrive for mere ball counts, so a view that is already active is not
            // activated again.
            if (auto* view = runningView.Get(); view && !view->IsActive()) {
                view->Activate(false);
            }
            break;
        case BingoStatus::Playable:
            if (auto* view = playableView.Get(); view && !view->IsActive()) {
                view->Activate(false);
            }
            break;
        case BingoStatus::Collectable:
        case BingoStatus::Started:
            // The flag is set and the subscription dropped before the scene opens, so an update
            // arriving meanwhile cannot open it twice.
            _closing = true;
            _updated = {};
            BlitzBingoEvent::OpenBingoScene();
            Close();
            break;
    }
}

void GameTeaser::OnTapHelp() {
    BlitzBingoEvent::OpenHelpScene();
}

void GameTeaser::OnDestroy() {
    _updated = {};
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::minigames::BlitzBingo
