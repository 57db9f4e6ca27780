/*
 * Writes the rankings shown in the open league scene as text, one line per division, and remembers
 * what it wrote to avoid repeats.
 */
#include "features/leagues/league/LeagueListLine.h"

#include <string>

#include "features/leagues/league/DivisionListEntry.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueScene.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::leagues::League {

void LeagueListLine::Update() {
    auto* scene = ui::player::RunningScene(Feature::LeagueAddress);
    const auto controllers =
        scene ? scene->FindComponents<LeagueScene>() : std::vector<LeagueScene*>{};
    if (controllers.empty() || !controllers.front()->IsListShown()) {
        // Forgetting the lines while the list is hidden lets the same rankings be written again at
        // the next opening.
        _written.clear();
        return;
    }
    for (const auto& ref : controllers.front()->divisions) {
        const auto* entry = ref.Get();
        if (!entry || entry->RankingUsers().empty()) {
            continue;
        }
        std::string text = "League list: " + std::to_string(entry->DivisionId()) + ":";
        const char* separator = " ";
        for (const auto& user : entry->RankingUsers()) {
            text += separator + std::to_string(user.Rank) + " " + user.Name;
            separator = ", ";
        }
        // The set compares whole lines, so a division whose ranks or names change while the list
        // is open is written again.
        if (_written.insert(text).second) {
            WriteLine(text);
        }
    }
}

}  // namespace features::leagues::League
