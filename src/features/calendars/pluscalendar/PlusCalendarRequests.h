#pragma once
// The plus calendar's calls (namespace features::calendars::PlusCalendar::Network), all under
// "plus-calendar/calendar/", each carrying the session, resent on a bad connection, showing no
// error to the player.
//
// | class                      | path after the prefix | own body fields     | answer      |
// |----------------------------|-----------------------|---------------------|-------------|
// | GetRequest                 | "get"                 | none                | GetResponse |
// | RewardCollectRequest       | "reward/collect"      | "number"            | EmptyResponse|
// | PlusRewardCollectRequest   | "plus-reward/collect" | "number"            | EmptyResponse|
// | RewardsCollectRequest      | "rewards/collect"     | none                | EmptyResponse|
// | RewardBuyRequestRequest    | "reward/buy"          | "number", "price"   | EmptyResponse|
// | UnlockAllBuyRequestRequest | "unlock-all/buy"      | "price"             | GetResponse |
// | BoosterBuyRequest          | "booster/buy"         | none                | EmptyResponse|
//
// The calendar answer must hold "data" with its "stages" list, else it is refused (the error
// is logged and the held calendar stays). A taken answer gets its absolute times (server time
// plus each "...Diff", the clock read anew for each value) and is handed to the event. The
// four collect and buy calls read the calendar again when they succeed; the unlock-all answer
// is mapped and not used; the booster answer sets the booster's end from its
// "data"/"boosterExpireDiff".
//
// Rules: main thread only; one call per object. A failed call changes nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/calendars/pluscalendar/PlusCalendarData.h"

namespace features::calendars::PlusCalendar::Network {

struct ApiEndpoints {
    static constexpr std::string_view Get = "plus-calendar/calendar/get";
    static constexpr std::string_view RewardCollect = "plus-calendar/calendar/reward/collect";
    static constexpr std::string_view PlusRewardCollect =
        "plus-calendar/calendar/plus-reward/collect";
    static constexpr std::string_view RewardsCollect = "plus-calendar/calendar/rewards/collect";
    static constexpr std::string_view RewardBuy = "plus-calendar/calendar/reward/buy";
    static constexpr std::string_view UnlockAllBuy = "plus-calendar/calendar/unlock-all/buy";
    static constexpr std::string_view BoosterBuy = "plus-calendar/calendar/booster/buy";
};

// Maps the answer's calendar and sets its absolute times; throws when "data" or its "stages"
// is missing. Shared by the read and the fuzz target.
std::shared_ptr<GetResponse> FinalizeCalendar(std::shared_ptr<GetResponse> response,
                                              const foundation::json::Value& object);

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    GetRequest();

protected:
    std::shared_ptr<GetResponse> FinalizeResponse(std::shared_ptr<GetResponse> response,
                                                  const foundation::json::Value& object,
                                                  const std::string& text) override;
    void HandleResponse(GetResponse& response) override;
};

// A call whose success reads the calendar again.
class RereadingRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    explicit RereadingRequest(std::string_view path);

protected:
    void HandleResponse(core::network::EmptyResponse& response) override;
};

class RewardCollectRequest : public RereadingRequest {
public:
    explicit RewardCollectRequest(std::int32_t number);
};

class PlusRewardCollectRequest : public RereadingRequest {
public:
    explicit PlusRewardCollectRequest(std::int32_t number);
};

class RewardsCollectRequest : public RereadingRequest {
public:
    RewardsCollectRequest();
};

class RewardBuyRequestRequest : public RereadingRequest {
public:
    RewardBuyRequestRequest(std::int32_t number, std::int32_t price);
};

class UnlockAllBuyRequestRequest : public core::network::GenericRequest<GetResponse> {
public:
    explicit UnlockAllBuyRequestRequest(std::int32_t price);
};

class BoosterBuyRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    BoosterBuyRequest();

protected:
    void HandleResponse(core::network::EmptyResponse& response) override;
};

}  // namespace features::calendars::PlusCalendar::Network
