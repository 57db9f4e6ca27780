#pragma once
// SearchLine: "Search 'ST': Lucky Stars, Star Fruits", the game search's query with the titles
// it finds, each time its results change.

#include <utility>

#include "app/player/LastLine.h"
#include "app/player/Write.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::lobby {
class GameList2;
}

namespace app::player {

class SearchLine {
public:
    explicit SearchLine(Write write) : _write(std::move(write)) {}
    // Follows the result list of the search scene open now.
    void Update();

private:
    Write _write;
    platform::engine::Ref<features::lobby::GameList2> _list;
    platform::engine::Subscription _subscription;
    LastLine _lastSearch;
};

}  // namespace app::player
