#pragma once
// BlitzBingo::GameTeaser: the bingo event's side view beside the running slot game (namespace
// features::minigames::BlitzBingo). It follows the event's status: the collecting view while
// pending or running, the round-start view once playable; a round started or to be collected
// opens the round's scene and closes the side view (once).
//
// Rules: main thread only. Follows the event's Updated from its activation on.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace features::minigames::BlitzBingo {

class BlitzBingoEvent;
class PlayableView;
class RunningView;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<RunningView> runningView;
    platform::engine::Ref<PlayableView> playableView;

    void Activate() override;
    void OnUpdate(BlitzBingoEvent& event);
    void OnTapHelp();

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
    bool _closing = false;
};

}  // namespace features::minigames::BlitzBingo
