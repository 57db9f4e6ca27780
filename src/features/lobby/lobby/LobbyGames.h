#pragma once
// LobbyGames: the catalogue the lobby's game lists look their tiles' games up in (namespace
// features::lobby). By default the running data manager's games.
//
//   auto game = LobbyGames::Find("book-of-ra");        // null for "" or without a catalogue
//   LobbyGames::SetSource([&] { return &games; });     // a test's own catalogue
//
// Rules: main thread only. An empty source reads the running data manager again.

#include <functional>
#include <memory>
#include <string>

namespace core::data {
class GamesManager;
}
namespace core::data::Data {
class Game;
}

namespace features::lobby {

class LobbyGames {
public:
    using Source = std::function<core::data::GamesManager*()>;

    static void SetSource(Source source);
    // GamesManager::GetGame of the catalogue; null for an empty slug or without a catalogue.
    static std::shared_ptr<core::data::Data::Game> Find(const std::string& slug);
};

}  // namespace features::lobby
