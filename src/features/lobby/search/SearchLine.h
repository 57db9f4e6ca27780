#pragma once
// SearchLine: "Search 'ST': Lucky Stars, Star Fruits", the game search's query with the titles
// it finds, each time its results change.

#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby {
class GameList2;
}

namespace features::lobby {

using ui::player::LastLine;
using ui::player::PlayerLine;

class SearchLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the result list of the search scene open now.
    void Update();

private:
    platform::engine::Ref<features::lobby::GameList2> _list;
    platform::engine::Subscription _subscription;
    LastLine _lastSearch;
};

}  // namespace features::lobby
