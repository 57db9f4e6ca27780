#pragma once
// The fishing calls (namespace features::minigames::FishNChips). Each carries the session, is
// resent on a bad connection and shows no error to the player; every answer carries the game
// state under "data".
//
// | class                 | path                                | body                          |
// |-----------------------|-------------------------------------|-------------------------------|
// | GameGetRequest        | "fish-n-chips/game/get"             |                               |
// | GameRunRequest        | "fish-n-chips/game/run"             |                               |
// | GameReelInRequest     | "fish-n-chips/game/reelIn"          |                               |
// | GameCollectRequest    | "fish-n-chips/game/rewards/collect" |                               |
// | GameRodUpgradeRequest | "fish-n-chips/user/rod/upgrade"     | "upgradeType",
// "upgradeCostAmount" |
//
// The reel-in answer is rewritten before it is read: every "data":[] (the server's answer
// while it holds no state) reads as "data":{}, a state with every member absent.
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/fishnchips/FishNChipsData.h"

namespace features::minigames::FishNChips {

class GameRequest : public core::network::GenericRequest<GameResponse> {
public:
    explicit GameRequest(std::string_view path);
};

class GameGetRequest : public GameRequest {
public:
    static constexpr std::string_view kPath = "fish-n-chips/game/get";
    GameGetRequest() : GameRequest(kPath) {}
};

class GameRunRequest : public GameRequest {
public:
    static constexpr std::string_view kPath = "fish-n-chips/game/run";
    GameRunRequest() : GameRequest(kPath) {}
};

class GameReelInRequest : public GameRequest {
public:
    static constexpr std::string_view kPath = "fish-n-chips/game/reelIn";
    GameReelInRequest() : GameRequest(kPath) {}

    // The text with every "data":[] as "data":{}.
    static std::string EmptyDataAsObject(std::string text);

protected:
    std::string PreParseRawJson(std::string text) override;
};

class GameCollectRequest : public GameRequest {
public:
    static constexpr std::string_view kPath = "fish-n-chips/game/rewards/collect";
    GameCollectRequest() : GameRequest(kPath) {}
};

class GameRodUpgradeRequest : public GameRequest {
public:
    static constexpr std::string_view kPath = "fish-n-chips/user/rod/upgrade";
    GameRodUpgradeRequest(const std::string& upgradeType, int upgradeCostAmount);
};

}  // namespace features::minigames::FishNChips
