#pragma once
// The bingo event's seven calls (namespace features::minigames::BlitzBingo). Each carries the
// session, is resent on a bad connection and shows no error to the player; each answers a
// Bingo2GameGetResponse whose "Data" is the whole record.
//
//   "bingo2/game/get"      {}                    "bingo2/game/run"         {}
//   "bingo2/game/start"    {}                    "bingo2/game/upgrade"     {"upgradeCostAmount"}
//   "bingo2/game/ball/draw" {}                   "bingo2/game/ball/click"  {"ball"}
//   "bingo2/game/collect"  {}
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/blitzbingo/BingoData.h"

namespace features::minigames::BlitzBingo {

class BingoRequest : public core::network::GenericRequest<Bingo2GameGetResponse> {
public:
    explicit BingoRequest(std::string_view path);
};

class Bingo2GameGetRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/get";
    Bingo2GameGetRequest() : BingoRequest(RequestPath) {}
};

class Bingo2GameRunRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/run";
    Bingo2GameRunRequest() : BingoRequest(RequestPath) {}
};

class Bingo2GameStartRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/start";
    Bingo2GameStartRequest() : BingoRequest(RequestPath) {}
};

class Bingo2GameUpgradeRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/upgrade";
    explicit Bingo2GameUpgradeRequest(std::int64_t upgradeCostAmount);
};

class Bingo2GameDrawBallRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/ball/draw";
    Bingo2GameDrawBallRequest() : BingoRequest(RequestPath) {}
};

class Bingo2GameBallClickRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/ball/click";
    explicit Bingo2GameBallClickRequest(int ball);
};

class Bingo2GameCollectRequest : public BingoRequest {
public:
    static constexpr std::string_view RequestPath = "bingo2/game/collect";
    Bingo2GameCollectRequest() : BingoRequest(RequestPath) {}
};

}  // namespace features::minigames::BlitzBingo
