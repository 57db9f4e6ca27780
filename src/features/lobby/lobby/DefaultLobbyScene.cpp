/*
 * Stands in as a lobby controller without a game list: the calls to rebuild the list or scroll in
 * it just write a log line and change nothing.
 */
#include "features/lobby/lobby/DefaultLobbyScene.h"

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace features::lobby {

using foundation::Log;

DefaultLobbyScene::DefaultLobbyScene() : BaseSceneController("Lobby") {}

void DefaultLobbyScene::RebuildGameList() {
    Log::Print("The default lobby has no game list to rebuild", foundation::LogChannel::Lobby);
}

void DefaultLobbyScene::ScrollToCategory(const std::string& category) {
    Log::Print("The default lobby has no game list to scroll to '" + category + "'",
               foundation::LogChannel::Lobby);
}

}  // namespace features::lobby
