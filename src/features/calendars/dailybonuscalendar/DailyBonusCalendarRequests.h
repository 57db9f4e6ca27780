#pragma once
// The daily bonus calendar's calls (namespace features::calendars::DailyBonusCalendar), all
// under "daily-bonus-calendar2/user/", each carrying the session, resent on a bad connection,
// showing no error to the player.
//
// | class                     | path after the prefix       | own body fields                |
// |---------------------------|-----------------------------|--------------------------------|
// | InitDataRequest           | "initial"                   | none                           |
// | BuyCalendarDoorRequest    | "day-reward/collect"        | "day"                          |
// | OpenPlusRewardRequest     | "day-plus-reward/collect"   | "day"                          |
// | BuyRaffleTicketRequest    | "raffle/ticket/buy"         | "broadcast"                    |
// | CollectSecondariesRequest | "secondary/collect"         | none                           |
// | ExchangeJokersRequest     | "joker/exchange"            | "currentJokers", "jokerAmount" |
// |   (booster overload)      | "booster/buy"               | "currentJokers", "jokerAmount" |
// | BuyTalentUpgradeRequest   | "talent/buy/" + currency    | "talentName" (+ the joker pair)|
//
// Every answer but the talent's is the whole tree (DataResponse). Before mapping its text has
// each exact "\"winners\":[]" written as "\"winners\":{}" (an empty map arrives as an array);
// after mapping Talents::Config is rebuilt from "conf" (RebuildTalentsConfig). The initial
// answer is stored by its sender; the others store the tree themselves (the collect then asks
// for the trophy wallet). The talent answer lowers the balance by the price in calendar
// currency, puts the talent in place and reloads the tree.
//
// Rules: main thread only; one call per object. A failed call changes nothing.

#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"

namespace features::calendars::DailyBonusCalendar {

struct APIEndPoints {
    static constexpr std::string_view Initial = "daily-bonus-calendar2/user/initial";
    static constexpr std::string_view DayReward = "daily-bonus-calendar2/user/day-reward/collect";
    static constexpr std::string_view DayPlusReward =
        "daily-bonus-calendar2/user/day-plus-reward/collect";
    static constexpr std::string_view RaffleTicket = "daily-bonus-calendar2/user/raffle/ticket/buy";
    static constexpr std::string_view SecondaryCollect =
        "daily-bonus-calendar2/user/secondary/collect";
    static constexpr std::string_view JokerExchange = "daily-bonus-calendar2/user/joker/exchange";
    static constexpr std::string_view BoosterBuy = "daily-bonus-calendar2/user/booster/buy";
    static constexpr std::string_view TalentBuy = "daily-bonus-calendar2/user/talent/buy/";
};

// The winners text fix-up of every tree answer.
std::string RewriteEmptyWinners(std::string text);
// Fills Talents::Config from the parsed answer's "daily-bonus-calendar" / "data" / "talents" /
// "conf", each talent's levels in document order. Any failure leaves Config unset and logs a
// breadcrumb with the answer and an error; the answer stays usable.
void RebuildTalentsConfig(DataResponse& response, const foundation::json::Value& object,
                          const std::string& text);
// "dbc-currency" for "dbc-currency" and "dbccurrency"; any other price type unchanged.
std::string CurrencySegment(const std::string& priceType);

class InitDataRequest : public core::network::GenericRequest<DataResponse> {
public:
    explicit InitDataRequest(std::string path = std::string(APIEndPoints::Initial));

    std::string PreParseRawJson(std::string text) override;

protected:
    std::shared_ptr<DataResponse> FinalizeResponse(std::shared_ptr<DataResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
};

// A tree answer that replaces the event's tree.
class StoringDataRequest : public InitDataRequest {
public:
    using InitDataRequest::InitDataRequest;

protected:
    void HandleResponse(DataResponse& response) override;
};

class BuyCalendarDoorRequest : public StoringDataRequest {
public:
    explicit BuyCalendarDoorRequest(int day);
};

class OpenPlusRewardRequest : public StoringDataRequest {
public:
    explicit OpenPlusRewardRequest(int day);
};

class BuyRaffleTicketRequest : public StoringDataRequest {
public:
    explicit BuyRaffleTicketRequest(const std::string& broadcastSlug);
};

class CollectSecondariesRequest : public StoringDataRequest {
public:
    CollectSecondariesRequest();

protected:
    void HandleResponse(DataResponse& response) override;
};

class ExchangeJokersRequest : public StoringDataRequest {
public:
    // The currency package.
    explicit ExchangeJokersRequest(int cost);
    // The spin booster; the flag only selects this form.
    ExchangeJokersRequest(int cost, bool booster);
};

class BuyTalentUpgradeRequest : public core::network::GenericRequest<BuyTalentUpgradeResponse> {
public:
    BuyTalentUpgradeRequest(const std::string& talentName,
                            const DataResponse::TalentConfig& nextLevelConfig);

    int Cost() const { return _cost; }

protected:
    void HandleResponse(BuyTalentUpgradeResponse& response) override;

private:
    int _cost = 0;
};

}  // namespace features::calendars::DailyBonusCalendar
