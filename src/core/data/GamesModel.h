#pragma once
// GamesModel: the game catalogue and the lobby clusters made together and wired to each other
// and to the data manager that owns them: the play flow asks the clusters for "freespins" and
// the remote settings for blocked bet layers, the categories take the remote cluster positions,
// and the clusters reload on the player's level changes.
//
//   GamesModel model = GamesModel::Create(dataManager, settings, sceneHooks, lobbyHooks);
//   co_await model.games->GetAllGamesOnStartUpAsync();
//   co_await model.contentControl->InitializeAsync();
//   pushServices.games = model.games.get();                 // the socket's round pushes
//
// The scene, ad, priority and locale hooks are the caller's (they belong to the scene manager,
// the ad manager, the priority configuration and the localisation); the hooks named above are
// filled here and replace any given. Both objects hold the data manager weakly.
//
// Rules: main thread only. Destroy both before the data manager's user data goes.

#include <memory>

#include "core/data/ContentControlManager.h"
#include "core/data/GamesManager.h"

namespace core::data {

class DataManager;

struct GamesModel {
    std::unique_ptr<GamesManager> games;
    std::unique_ptr<ContentControlManager> contentControl;

    static GamesModel Create(DataManager& data, GamesManager::Settings settings,
                             GamesManager::Services gamesHooks,
                             ContentControlManager::Services lobbyHooks);
};

}  // namespace core::data
