#include "features/lobby/rudevavbar/RudevavBarRowBase.h"

namespace features::lobby {

void RudevavBarRowBase::SetRudevav(const std::string& gameSlug, int index,
                                   std::int64_t /*userDefinedBet*/) {
    _gameSlug = gameSlug;
    _rudevavIndex = index;
}

}  // namespace features::lobby
