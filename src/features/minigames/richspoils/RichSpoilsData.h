#pragma once
// The suitcase banker game's record (namespace features::minigames::RichSpoils): the answer of
// every "brastow/" call (under "Kestrum", beside the envelope's keys) and the payload of the
// push "suite_user_brastow".
//
//   auto answer = json::Read<RequestDataResponse>(object, "brastow/userInit");
//   if (answer.Kestrum) event.UpdateEventData(*answer.Kestrum, ModifiedBy::Init);
//
// Members are read under their names, ignoring case. "offer" is false while no banker offer
// stands and the offer in chips while one does; anything else but a boolean counts as an offer
// (IsOffer), and an offer that is no whole number reads as 0 (OfferValue). "status" is matched
// exactly: any other text, and none, is Running. A record without "RewardMapping" has no
// opened amounts at all (none, not empty).
//
// Rules: plain values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::RichSpoils {

enum class GameStatus : int { Running = 0, Collectable = 1, Offer = 2, Finished = 3 };

enum class ModifiedBy : int {
    StartUp = 0,
    Init = 1,
    SetPicked = 2,
    SetLocked = 3,
    TakeOffer = 4,
    RejectOffer = 5,
    Claim = 6,
    Socket = 7,
};

enum class SuitcaseStatus : int { Pickable = 0, Picked = 1, UserChoose = 2 };

// The status texts of the wire, "running" ... "finished"; "running" for anything else.
GameStatus ParseGameStatus(std::string_view text);
std::string_view GameStatusName(GameStatus status);

struct DataResponse {
    foundation::json::Value OfferObject;
    std::string StatusString;
    // Suitcase index (decimal text) to its chips, in the record's order.
    std::optional<std::vector<std::pair<std::string, std::int64_t>>> RewardMapping;
    std::map<std::string, std::int64_t> Values;
    std::vector<std::int64_t> Rewards;
    RichSpoils::ModifiedBy ModifiedBy = RichSpoils::ModifiedBy::StartUp;
    // Read as a double: a float would overflow on a wild value.
    double Progress = 0;
    bool FinalOffer = false;
    std::int32_t Amount = 0;
    std::int32_t Needed = 0;
    std::int32_t Round = 0;
    std::int32_t Max = 0;
    std::int64_t Chips = 0;

    GameStatus Status() const { return ParseGameStatus(StatusString); }
    bool IsOffer() const { return !OfferObject.IsBool(); }
    // The offer in chips; 0 while IsOffer is false or "offer" holds no whole number.
    std::int64_t OfferValue() const;
    // The Values entry of that index; Pickable without one.
    SuitcaseStatus StatusOf(int index) const;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

struct RequestDataResponse : core::network::BaseResponse {
    std::optional<DataResponse> Kestrum;
    static void Map(foundation::json::Mapper<RequestDataResponse>& m);
};

}  // namespace features::minigames::RichSpoils
