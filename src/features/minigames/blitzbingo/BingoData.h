#pragma once
// The bingo event's record (namespace features::minigames::BlitzBingo): the answer of every
// "bingo2/game/" call (under "Data", beside the envelope's keys). Keys match the member names
// without regard to case, so the push's "ballsCurrent" reads as BallsCurrent.
//
//   auto answer = json::Read<Bingo2GameGetResponse>(object, "bingo2/game/get");
//   if (answer.Data) event.UpdateData(answer);
//
// Status texts are matched exactly: "running", "playable", "started", "collectable"; any other
// text, and none, is Pending.
//
// Rules: plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::BlitzBingo {

enum class BingoStatus : int {
    Running = 0,
    Pending = 1,
    Playable = 2,
    Collectable = 3,
    Started = 4
};

BingoStatus ParseBingoStatus(std::string_view text);

// A prize entry of PayoutField or PayoutBingo; only "Chips" entries count.
struct Payout {
    std::string Type;
    std::int64_t Amount = 0;
    static void Map(foundation::json::Mapper<Payout>& m);
};

// The chips of the "Chips" entries (others ignored).
std::int64_t ChipsOf(const std::vector<Payout>& payouts);

struct TicketBall {
    int Number = 0;
    int Column = 0;
    int Row = 0;
    bool Clicked = false;
    bool Drawn = false;
    static void Map(foundation::json::Mapper<TicketBall>& m);
};

struct Drawing {
    int Number = 0;
    int Column = 0;
    static void Map(foundation::json::Mapper<Drawing>& m);
};

struct Upgrade {
    std::string UpgradeCostType;
    std::int64_t UpgradeCostAmount = 0;
    std::vector<Payout> PayoutField;
    std::vector<Payout> PayoutBingo;
    static void Map(foundation::json::Mapper<Upgrade>& m);
};

struct BingoData {
    std::string Status;
    int BallsMin = 0;
    int BallsMax = 0;
    int BallsCurrent = 0;
    int Progress = 0;
    int Round = 0;
    int BallDrawOffset = 0;
    int TicketRows = 0;
    int TicketColumns = 0;
    std::vector<Payout> PayoutField;
    std::vector<Payout> PayoutBingo;
    std::vector<TicketBall> TicketBalls;
    std::vector<struct Drawing> Drawing;
    bool HasBingo = false;
    bool HasUpgraded = false;
    struct Upgrade Upgrade;
    static void Map(foundation::json::Mapper<BingoData>& m);
};

struct Bingo2GameGetResponse : core::network::BaseResponse {
    std::optional<BingoData> Data;
    static void Map(foundation::json::Mapper<Bingo2GameGetResponse>& m);
};

}  // namespace features::minigames::BlitzBingo
