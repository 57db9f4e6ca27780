/*
 * Answers the button tap by asking for the leaderboard popup, then closes this scene.
 */
#include "features/leagues/chipolymp/LevelDownScene.h"

#include "features/leagues/chipolymp/ChipOlympEvent.h"

namespace features::leagues::ChipOlymp {

void LevelDownScene::OnTapNext() {
    Event::ShowLeaderboardPopup();
    CloseScene();
}

}  // namespace features::leagues::ChipOlymp
