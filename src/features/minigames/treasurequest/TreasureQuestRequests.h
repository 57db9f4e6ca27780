#pragma once
// The dice board's seven calls (namespace features::minigames::TreasureQuest). Each carries the
// session, is resent on a bad connection, shows no error to the player and adds no field; every
// answer carries the whole state under "Data" (RequestDataResponse).
//
//   "board-game2/game/get"                   GetLatestGameInfoRequest
//   "board-game2/game/run"                   RunPendingGameRequest
//   "board-game2/game/dice/roll"             DiceRollRequest
//   "board-game2/game/dice/roll/buy"         DiceBuyRequest
//   "board-game2/game/dice/rewards/collect"  CollectDiceRewardsRequest
//   "board-game2/game/field/reward/collect"  CollectFieldRewardRequest
//   "board-game2/game/collect"               CollectFinalRewardRequest
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/treasurequest/TreasureQuestData.h"

namespace features::minigames::TreasureQuest {

struct EndPoints {
    static constexpr std::string_view Prefix = "board-game2/game";
    static constexpr std::string_view Get = "/get";
    static constexpr std::string_view Run = "/run";
    static constexpr std::string_view DiceRoll = "/dice/roll";
    static constexpr std::string_view DiceBuy = "/dice/roll/buy";
    static constexpr std::string_view CollectDiceRewards = "/dice/rewards/collect";
    static constexpr std::string_view CollectFieldReward = "/field/reward/collect";
    static constexpr std::string_view CollectFinalReward = "/collect";

    static std::string Path(std::string_view suffix) {
        return std::string(Prefix) + std::string(suffix);
    }
};

// The shared form of the seven calls.
class GameRequest : public core::network::GenericRequest<RequestDataResponse> {
public:
    explicit GameRequest(std::string_view suffix)
        : GenericRequest(EndPoints::Path(suffix), true, true, false) {}
};

class GetLatestGameInfoRequest : public GameRequest {
public:
    GetLatestGameInfoRequest() : GameRequest(EndPoints::Get) {}
};

class RunPendingGameRequest : public GameRequest {
public:
    RunPendingGameRequest() : GameRequest(EndPoints::Run) {}
};

class DiceRollRequest : public GameRequest {
public:
    DiceRollRequest() : GameRequest(EndPoints::DiceRoll) {}
};

class DiceBuyRequest : public GameRequest {
public:
    DiceBuyRequest() : GameRequest(EndPoints::DiceBuy) {}
};

class CollectDiceRewardsRequest : public GameRequest {
public:
    CollectDiceRewardsRequest() : GameRequest(EndPoints::CollectDiceRewards) {}
};

class CollectFieldRewardRequest : public GameRequest {
public:
    CollectFieldRewardRequest() : GameRequest(EndPoints::CollectFieldReward) {}
};

class CollectFinalRewardRequest : public GameRequest {
public:
    CollectFinalRewardRequest() : GameRequest(EndPoints::CollectFinalReward) {}
};

}  // namespace features::minigames::TreasureQuest
