/*
 * Builds the calendar's server calls and applies their answers to the event's tree. For a tree
 * answer the raw text is patched first, then mapped, then the talent levels are rebuilt from the
 * parsed JSON, and last HandleResponse stores the result. Constructors fill the body, so values
 * such as the joker count are those of the moment the request is built. Handlers look the event up
 * again when the answer arrives and skip the update if it is gone.
 */
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarRequests.h"

#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

namespace json = foundation::json;
using foundation::Log;

// The match is exact: a space after the colon would leave the text untouched.
constexpr std::string_view EmptyWinners = "\"winners\":[]";
constexpr std::string_view EmptyWinnersMap = "\"winners\":{}";
constexpr std::string_view RebuildStep =
    "Source.Events.DailyBonusCalendar.Network - InitDataRequest - InternalFinalizeResponse";

// Goes one level down the JSON. A missing key and a value that is no object both throw, so calls
// can be nested without checks and the caller's catch handles a break at any depth.
json::Value Step(const json::Value& value, std::string_view key) {
    const auto next = value.IsObject() ? value.Find(key) : std::nullopt;
    if (!next) {
        throw std::runtime_error("no \"" + std::string(key) + "\" in the answer");
    }
    return *next;
}

// Gives 0 while no data manager runs.
std::int32_t CurrentJokers() {
    auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletJoker() : 0;
}

// An answer without a tree or without its data leaves the event's present tree in place.
void Store(DataResponse& response) {
    auto* event = Event::Instance();
    if (event && response.DailyBonusCalendar && response.DailyBonusCalendar->Data) {
        event->SetData(*response.DailyBonusCalendar->Data);
    }
}

}  // namespace

std::string RewriteEmptyWinners(std::string text) {
    // Both strings are 12 characters long, so the text keeps its length and the search resumes
    // right behind the replacement.
    for (auto at = text.find(EmptyWinners); at != std::string::npos;
         at = text.find(EmptyWinners, at + EmptyWinnersMap.size())) {
        text.replace(at, EmptyWinners.size(), EmptyWinnersMap);
    }
    return text;
}

// Works on the parsed object rather than the mapped response. The result is collected in a local
// map and moved in as the last step, so an exception halfway cannot leave a partly filled Config.
// Exceptions derived from std::exception end here and do not reach the caller.
void RebuildTalentsConfig(DataResponse& response, const json::Value& object,
                          const std::string& text) {
    try {
        const json::Value conf =
            Step(Step(Step(Step(object, "daily-bonus-calendar"), "data"), "talents"), "conf");
        if (!conf.IsObject()) {
            throw std::runtime_error("\"conf\" is no object");
        }
        std::map<std::string, std::vector<DataResponse::TalentConfig>> config;
        conf.ForEachMember([&](const std::string& name, const json::Value& levels) {
            // A repeated talent name is an error, not a merge: without this check the levels of
            // both entries would run together in one list.
            if (!config.try_emplace(name).second) {
                throw std::runtime_error("talent \"" + name + "\" twice in \"conf\"");
            }
            if (!levels.IsObject()) {
                throw std::runtime_error("talent \"" + name + "\" is no object");
            }
            auto& list = config[name];
            // The level keys are dropped and only the order counts: {"a":{"1":x,"2":y}} gives
            // config["a"] = [x, y], with x at index 0.
            levels.ForEachMember([&](const std::string&, const json::Value& level) {
                list.push_back(json::Read<DataResponse::TalentConfig>(level, RebuildStep));
            });
        });
        // Checked only after parsing, so a malformed "conf" is reported first even when the mapped
        // talents are absent too.
        if (!response.DailyBonusCalendar || !response.DailyBonusCalendar->Data ||
            !response.DailyBonusCalendar->Data->Talents) {
            throw std::runtime_error("the answer holds no talents");
        }
        response.DailyBonusCalendar->Data->Talents->Config = std::move(config);
    } catch (const std::exception& e) {
        Log::Breadcrumb(RebuildStep, foundation::BreadcrumbMetadata{{"jsonResponse", text},
                                                                    {"JObject", object.Dump()}});
        Log::Error(" " + std::string(RebuildStep) + " Error: " + e.what(), LogChannelName);
    }
}

// The result becomes the last path segment of a talent purchase, so it has to be spelled as in the
// path, not as in the price data.
std::string CurrencySegment(const std::string& priceType) {
    return priceType == "dbccurrency" ? std::string("dbc-currency") : priceType;
}

InitDataRequest::InitDataRequest(std::string path)
    : GenericRequest(std::move(path), true, true, false) {}

std::string InitDataRequest::PreParseRawJson(std::string text) {
    return RewriteEmptyWinners(std::move(text));
}

// The response is dereferenced unchecked, so it must not be null. A failed rebuild still returns
// it.
std::shared_ptr<DataResponse> InitDataRequest::FinalizeResponse(
    std::shared_ptr<DataResponse> response, const json::Value& object, const std::string& text) {
    RebuildTalentsConfig(*response, object, text);
    return response;
}

void StoringDataRequest::HandleResponse(DataResponse& response) {
    Store(response);
}

BuyCalendarDoorRequest::BuyCalendarDoorRequest(int day)
    : StoringDataRequest(std::string(APIEndPoints::DayReward)) {
    AddField("day", json::Value(day));
}

OpenPlusRewardRequest::OpenPlusRewardRequest(int day)
    : StoringDataRequest(std::string(APIEndPoints::DayPlusReward)) {
    AddField("day", json::Value(day));
}

BuyRaffleTicketRequest::BuyRaffleTicketRequest(const std::string& broadcastSlug)
    : StoringDataRequest(std::string(APIEndPoints::RaffleTicket)) {
    AddField("broadcast", json::Value(broadcastSlug));
}

CollectSecondariesRequest::CollectSecondariesRequest()
    : StoringDataRequest(std::string(APIEndPoints::SecondaryCollect)) {}

// Replaces the base handler, so it has to store the tree itself before asking for the wallet. The
// service is tested because it may be unset.
void CollectSecondariesRequest::HandleResponse(DataResponse& response) {
    Store(response);
    if (const auto& request = Event::GetServices().requestTrophyWallet) {
        request();
    }
}

ExchangeJokersRequest::ExchangeJokersRequest(int cost)
    : StoringDataRequest(std::string(APIEndPoints::JokerExchange)) {
    AddField("currentJokers", json::Value(CurrentJokers()));
    AddField("jokerAmount", json::Value(cost));
}

ExchangeJokersRequest::ExchangeJokersRequest(int cost, bool /*booster*/)
    : StoringDataRequest(std::string(APIEndPoints::BoosterBuy)) {
    AddField("currentJokers", json::Value(CurrentJokers()));
    AddField("jokerAmount", json::Value(cost));
}

namespace {

// Runs before the base class is constructed, so it can use only its argument and the helper. A
// next level priced in "joker" gives a path ending in "talent/buy/joker"; with no next level the
// currency part is empty.
std::string TalentPath(const std::string& talentName) {
    const auto next = TalentsFactoryHelper::GetNextTalentConfig(talentName);
    return std::string(APIEndPoints::TalentBuy) + CurrencySegment(next ? next->Price.Type : "");
}

}  // namespace

// The path takes its currency from the helper's next level, while the body and _cost come from
// nextLevelConfig, so both must describe the same level.
BuyTalentUpgradeRequest::BuyTalentUpgradeRequest(const std::string& talentName,
                                                 const DataResponse::TalentConfig& nextLevelConfig)
    : GenericRequest(TalentPath(talentName), true, true, false) {
    AddField("talentName", json::Value(talentName));
    if (nextLevelConfig.Price.Type == "joker") {
        AddField("currentJokers", json::Value(CurrentJokers()));
        AddField("jokerAmount", json::Value(nextLevelConfig.Price.Amount));
    } else {
        // Set only for prices not in jokers. A joker purchase keeps 0, which makes the subtraction
        // in HandleResponse change nothing.
        _cost = nextLevelConfig.Price.Amount;
    }
}

// The balance is lowered locally by _cost whatever the answer holds; only the talent update needs
// the answer's data. The talent name is read back from the request's own body.
void BuyTalentUpgradeRequest::HandleResponse(BuyTalentUpgradeResponse& response) {
    auto* event = Event::Instance();
    if (event && event->MutableData()) {
        event->MutableData()->Collectables.Amount -= _cost;
    }
    if (response.DailyBonusCalendar && response.DailyBonusCalendar->Data) {
        TalentsFactoryHelper::UpdateTalent(BodyText("talentName"),
                                           *response.DailyBonusCalendar->Data);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
