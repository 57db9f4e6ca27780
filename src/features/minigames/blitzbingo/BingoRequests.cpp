/*
 * Passes the same three connection flags for every bingo call through the shared base, so the
 * calls differ only in their path and in the one field that two of them add.
 */
#include "features/minigames/blitzbingo/BingoRequests.h"

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::minigames::BlitzBingo {

BingoRequest::BingoRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

Bingo2GameUpgradeRequest::Bingo2GameUpgradeRequest(std::int64_t upgradeCostAmount)
    : BingoRequest(RequestPath) {
    AddField("upgradeCostAmount", foundation::json::Value(upgradeCostAmount));
}

Bingo2GameBallClickRequest::Bingo2GameBallClickRequest(int ball) : BingoRequest(RequestPath) {
    AddField("ball", foundation::json::Value(ball));
}

}  // namespace features::minigames::BlitzBingo
