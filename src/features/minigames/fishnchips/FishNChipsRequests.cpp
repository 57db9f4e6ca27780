/*
 * Builds the fishing calls and adjusts the raw reel-in answer before it is parsed as JSON.
 */
#include "features/minigames/fishnchips/FishNChipsRequests.h"

#include <utility>

#include "foundation/json/JsonValue.h"

namespace features::minigames::FishNChips {

namespace json = foundation::json;

GameRequest::GameRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

std::string GameReelInRequest::EmptyDataAsObject(std::string text) {
    static constexpr std::string_view from = "\"data\":[]";
    static constexpr std::string_view to = "\"data\":{}";
    // The match is on exact text, so a space after the colon leaves the answer unchanged. Both
    // strings are nine characters long; the search resumes just behind each replacement.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string GameReelInRequest::PreParseRawJson(std::string text) {
    return EmptyDataAsObject(std::move(text));
}

GameRodUpgradeRequest::GameRodUpgradeRequest(const std::string& upgradeType, int upgradeCostAmount)
    : GameRequest(kPath) {
    AddField("upgradeType", json::Value(upgradeType));
    AddField("upgradeCostAmount", json::Value(upgradeCostAmount));
}

}  // namespace features::minigames::FishNChips
