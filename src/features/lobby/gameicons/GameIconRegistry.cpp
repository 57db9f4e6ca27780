/*
 * Keeps three process-wide tables that let other code extend the game tiles: overlays to show,
 * rules that may forbid playing, and actions for a hold. Entries are registered and removed by
 * name, and the queries walk the tables as they stand at the time of the call.
 */
#include "features/lobby/gameicons/GameIconRegistry.h"

#include <algorithm>
#include <map>
#include <utility>

namespace features::lobby::GameIcons {

namespace {

// The test is called for every query without a check for emptiness, so it must hold a callable.
struct RankedOverlay {
    int rank = 0;
    std::string address;
    GameIconRegistry::OverlayTest shows;
};

// Keyed by name, so that equal ranks come out by name.
std::map<std::string, RankedOverlay, std::less<>>& OverlayEntries() {
    // Created on first use, so registrations made during static initialisation find a ready table.
    static std::map<std::string, RankedOverlay, std::less<>> overlays;
    return overlays;
}

std::map<std::string, GameIconRegistry::PlayRule, std::less<>>& PlayRuleEntries() {
    static std::map<std::string, GameIconRegistry::PlayRule, std::less<>> rules;
    return rules;
}

std::map<std::string, GameIconRegistry::HoldAction, std::less<>>& HoldActionEntries() {
    static std::map<std::string, GameIconRegistry::HoldAction, std::less<>> actions;
    return actions;
}

template <class Map>
void Erase(Map& map, std::string_view name) {
    // An unknown name is ignored.
    if (auto it = map.find(name); it != map.end()) {
        map.erase(it);
    }
}

}  // namespace

void GameIconRegistry::RegisterOverlay(std::string name, int rank, std::string address,
                                       OverlayTest shows) {
    // Registering a name again replaces its rank, address and test together.
    OverlayEntries().insert_or_assign(std::move(name),
                                      RankedOverlay{rank, std::move(address), std::move(shows)});
}

void GameIconRegistry::RegisterPlayRule(std::string name, PlayRule rule) {
    PlayRuleEntries().insert_or_assign(std::move(name), std::move(rule));
}

void GameIconRegistry::RegisterHoldAction(std::string name, HoldAction action) {
    HoldActionEntries().insert_or_assign(std::move(name), std::move(action));
}

void GameIconRegistry::Remove(std::string_view name) {
    // A name may stand in several tables at once, and one call clears it from all three.
    Erase(OverlayEntries(), name);
    Erase(PlayRuleEntries(), name);
    Erase(HoldActionEntries(), name);
}

std::vector<std::string> GameIconRegistry::Overlays(const Game& game, IconShape shape) {
    std::vector<const RankedOverlay*> ranked;
    for (const auto& entry : OverlayEntries()) {
        ranked.push_back(&entry.second);
    }
    // The stable sort keeps the name order among equal ranks: a with rank 2, b with 1 and c with 1
    // come out as b, c, a.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto* a, const auto* b) { return a->rank < b->rank; });
    std::vector<std::string> addresses;
    for (const auto* overlay : ranked) {
        if (overlay->shows(game, shape)) {
            addresses.push_back(overlay->address);
        }
    }
    return addresses;
}

bool GameIconRegistry::AllowsPlay(const Game& game) {
    const auto& rules = PlayRuleEntries();
    // Stops at the first rule that refuses, so later rules may not run; with no rules registered,
    // play is allowed.
    return std::all_of(rules.begin(), rules.end(),
                       [&game](const auto& entry) { return entry.second(game); });
}

void GameIconRegistry::Hold(const GamePtr& game) {
    // Every action runs, in name order, and none can stop the others by a result.
    for (const auto& entry : HoldActionEntries()) {
        entry.second(game);
    }
}

}  // namespace features::lobby::GameIcons
