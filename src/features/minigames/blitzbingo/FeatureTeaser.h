#pragma once
// BlitzBingo::FeatureTeaser: the bingo event's small teasers (lobby, feature bar, bar and tab;
// namespace features::minigames::BlitzBingo). The bar shows BallsCurrent / BallsMax ("3/10";
// progress 0 while BallsMax is 0 or less) and the badge once all balls are in. A lobby tap
// opens the round while one is started or to be collected, else starts the last played slot
// game with the event's side view; in the play scene it shows the side view.
//
// Rules: main thread only. Follows the event's Updated from its initialisation on.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::BlitzBingo {

class BlitzBingoEvent;

class FeatureTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(BlitzBingoEvent& event);
    // BallsCurrent / BallsMax in 0..1; 0 for a BallsMax of 0 or less.
    static float ProgressOf(int current, int max);

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::BlitzBingo
