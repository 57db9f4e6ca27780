/*
 * Looks games up by slug in a catalogue that is fetched anew on each call, so no pointer to it is
 * kept here.
 */
#include "features/lobby/lobby/LobbyGames.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"

namespace features::lobby {

namespace {

LobbyGames::Source& Installed() {
    static LobbyGames::Source source;
    return source;
}

core::data::GamesManager* Catalogue() {
    // An installed source has the last word: when it returns null, Find gives null and the data
    // manager is not asked.
    if (const auto& source = Installed()) {
        return source();
    }
    auto* data = core::data::DataManager::Running();
    return data ? &data->Games() : nullptr;
}

}  // namespace

void LobbyGames::SetSource(Source source) {
    Installed() = std::move(source);
}

std::shared_ptr<core::data::Data::Game> LobbyGames::Find(const std::string& slug) {
    auto* games = Catalogue();
    return games ? games->GetGame(slug) : nullptr;
}

}  // namespace features::lobby
