/*
 * Turns a tap into a start of the last played game; without a running data manager or such a game,
 * the tap does nothing.
 */
#include "features/competitions/diamondbash/LobbyTeaser.h"

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"

namespace features::competitions::DiamondBash {

void LobbyTeaser::PlayLastGame() {
    auto* data = core::data::DataManager::Running();
    if (!data) {
        return;
    }
    if (auto game = data->Games().LastPlayedGame()) {
        data->Games().PlayGame(game);
    }
}

void LobbyTeaser::Clicked() {
    PlayLastGame();
}

}  // namespace features::competitions::DiamondBash
