/*
 * Stores which rudevav a row stands for and finds it in the catalogue on demand. Only the game
 * slug and index are kept, so a changed list is picked up at the next GetRudevav.
 */
#include "features/lobby/rudevavbar/RudevavBarRowBase.h"

#include "core/data/GamesManager.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"

namespace features::lobby {

void RudevavBarRowBase::SetRudevav(const std::string& gameSlug, int index,
                                   std::int64_t /*userDefinedBet*/) {
    _gameSlug = gameSlug;
    _rudevavIndex = index;
}

RudevavBarRowBase::RudevavPtr RudevavBarRowBase::GetRudevav() const {
    auto* games = RudevavCatalogue::Get();
    if (!games || RudevavIndex() < 0) {
        return nullptr;
    }
    const auto rudevavs = games->GetRudevavsByGame(GameSlug());
    // Covers a list shorter than expected: with three rudevavs index 2 is the last valid one and 3
    // gives null, which callers must handle.
    if (!rudevavs || static_cast<std::size_t>(RudevavIndex()) >= rudevavs->size()) {
        return nullptr;
    }
    return (*rudevavs)[static_cast<std::size_t>(RudevavIndex())];
}

}  // namespace features::lobby
