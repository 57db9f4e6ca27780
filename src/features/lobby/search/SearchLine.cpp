/*
 * Writes a line for the game list of the running search scene when its results differ from the
 * last text written. Update has to be called repeatedly: it finds the list, moves the subscription
 * when the scene opens, closes or is replaced, and otherwise returns early. The lines themselves
 * come from the event handler.
 */
#include "features/lobby/search/SearchLine.h"

#include <vector>

#include "core/data/Game.h"
#include "features/lobby/search/GameInfo.h"
#include "features/lobby/search/GameList2.h"
#include "features/lobby/search/LobbyGameSearchScene.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"

namespace features::lobby {

using ui::player::Append;
using ui::player::RunningScene;

void SearchLine::Update() {
    const auto* scene = RunningScene(features::lobby::LobbyGameSearchScene::Address);
    const auto* followed = _list.Get();
    // Avoids searching the scene's components on each call while the followed list still belongs
    // to it.
    if (followed && scene && followed->GetObject().GetScene() == scene) {
        return;
    }
    const auto lists = scene ? scene->FindComponents<features::lobby::GameList2>(true)
                             : std::vector<features::lobby::GameList2*>{};
    auto* list = lists.empty() ? nullptr : lists.front();
    if (list == followed) {
        return;
    }
    _list = list;
    // Forgetting the last text lets a new list write its first line even when it reads the same as
    // the old list's.
    _lastSearch.Clear();
    _subscription.Reset();
    if (!list) {
        return;
    }
    _subscription = list->ResultsChanged.SubscribeScoped(
        [this](const std::string& query, const features::lobby::GameInfoList& results) {
            std::string titles;
            for (const auto& entry : results) {
                if (entry && entry->GameData()) {
                    Append(titles, entry->GameData()->Name(), ", ");
                }
            }
            if (_lastSearch.Changed("Search '" + query +
                                    "': " + (titles.empty() ? std::string("no games") : titles))) {
                WriteLine(_lastSearch.Last());
            }
        });
}

}  // namespace features::lobby
