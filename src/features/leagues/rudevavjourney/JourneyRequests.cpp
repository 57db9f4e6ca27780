/*
 * Gives each journey call its path and body and binds the answers' fields for the JSON mapper. A
 * constructor passes its path and flags to GenericRequest, then adds the body fields with
 * AddField. Answers of type StatusResponse go through Apply into the feature singleton; the other
 * request classes here override no handler, so their answers leave the feature as it is. The
 * mapping functions in the second half nest: a response maps Data, Data's Root maps its records.
 */
#include "features/leagues/rudevavjourney/JourneyRequests.h"

#include <array>

#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"

namespace features::leagues::RudevavJourney {

namespace {

using foundation::json::Value;

// Both tests matter: the singleton can be null, and Data is an empty optional when the answer held
// none. SetStatusData is therefore reached from here only with Data set.
void Apply(const StatusResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetStatusData(response);
    }
}

}  // namespace

// Decodes the raw wire status on each call, first as an integer, then as a name, and ends in
// Playable when neither fits. So 2 and "Current" both give Current, while 7, -1 and "open" give
// Playable.
GetMapsResponse::SelectableMap::MapStatus GetMapsResponse::SelectableMap::StatusValue() const {
    if (Status.GetType() == Value::Type::Integer) {
        const auto number = Status.AsInt64();
        // The range is checked on the 64-bit number, before the cast narrows it to the 32-bit
        // enum. Without that order 4294967297 would wrap to 1 and pass for Buyable.
        return number >= 0 && number <= 3 ? static_cast<MapStatus>(number) : MapStatus::Playable;
    }
    // The position in this list becomes the enum value, so the order must follow MapStatus. A new
    // member needs its name here, a larger array size and a higher upper bound in the integer
    // branch.
    static constexpr std::array<std::string_view, 4> Names = {"playable", "buyable", "current",
                                                              "blocked"};
    if (Status.IsString()) {
        std::string lower = Status.AsString();
        for (auto& c : lower) {
            // std::tolower is undefined for negative values other than EOF, and a plain char above
            // 127 may be negative; the inner cast prevents that.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (lower == Names[i]) {
                return static_cast<MapStatus>(i);
            }
        }
    }
    // Reached by a null or boolean status as well as by a string that matches no name.
    return MapStatus::Playable;
}

StatusRequest::StatusRequest()
    : GenericRequest(std::string(ApiEndpoints::JourneyGet), true, true, false) {}

// Shares Apply with TaskCollectRequest, so a plain refresh and a collect update the feature by the
// same path.
void StatusRequest::HandleResponse(StatusResponse& response) {
    Apply(response);
}

GetMapsRequest::GetMapsRequest()
    : GenericRequest(std::string(ApiEndpoints::JourneyMapSelectorGet), true, true, false) {}

SelectMapRequest::SelectMapRequest(const std::string& map, std::int32_t price)
    : GenericRequest(std::string(ApiEndpoints::JourneyMapSelectorSelect), true, true, false) {
    AddField("map", Value(map));
    // The braces permit widening but no narrowing, so the price reaches Value as a 64-bit integer
    // without loss.
    AddField("price", Value(std::int64_t{price}));
}

GetPurchaseMapDataRequest::GetPurchaseMapDataRequest(const std::string& map)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("map", Value(map));
}

GetNodeTasksRequest::GetNodeTasksRequest(std::int32_t node)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeTasksGet), true, true, false) {
    // The node's number travels under "slug", as an integer and not as text, the same form a node
    // record uses.
    AddField("slug", Value(std::int64_t{node}));
}

// A task is addressed by the pair of node and task id. The answer is a task list and not a status,
// so a caller that needs fresh star counts must get them elsewhere, for example with
// StatusRequest.
NodeTaskFinishRequest::NodeTaskFinishRequest(std::int32_t node, std::int32_t taskId)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeTaskFinished), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
    AddField("taskId", Value(std::int64_t{taskId}));
}

TaskCollectRequest::TaskCollectRequest(std::int32_t node, std::int32_t taskId)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeTaskCollect), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
    AddField("taskId", Value(std::int64_t{taskId}));
}

void TaskCollectRequest::HandleResponse(StatusResponse& response) {
    Apply(response);
}

// The answer type is EmptyResponse, so there is no status to apply and this class does not refresh
// the feature.
NodeCollectRequest::NodeCollectRequest(std::int32_t node)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeRewardCollect), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
}

}  // namespace features::leagues::RudevavJourney

namespace features::leagues::RudevavJourney {

void StatusResponse::LastJourney::Map(foundation::json::Mapper<LastJourney>& m) {
    m.Field("Status", &LastJourney::Status);
    // Key gives the wire name where it differs from the member's name.
    m.Field("MapSlug", &LastJourney::MapSlug).Key("Map");
    m.Field("Started", &LastJourney::Started);
    m.Field("Expired", &LastJourney::Expired);
}

void StatusResponse::NextJourney::Map(foundation::json::Mapper<NextJourney>& m) {
    m.Field("MapSlug", &NextJourney::MapSlug).Key("Map");
    m.Field("Duration", &NextJourney::Duration);
}

void StatusResponse::JokerPrices::Map(foundation::json::Mapper<JokerPrices>& m) {
    m.Field("ExpireUnlock", &JokerPrices::ExpireUnlock);
    m.Field("TaskFinish", &JokerPrices::TaskFinish);
    m.Field("MapBuy", &JokerPrices::MapBuy);
}

// A member added to Root needs a line here too, or the mapper does not know it and it stays at its
// default.
void StatusResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("Status", &Root::Status);
    m.Field("MapSlug", &Root::MapSlug).Key("Map");
    m.Field("Duration", &Root::Duration);
    m.Field("StarsTotal", &Root::StarsTotal);
    m.Field("StarsAchieved", &Root::StarsAchieved);
    m.Field("StarsCollected", &Root::StarsCollected);
    m.Field("Started", &Root::Started);
    m.Field("Expired", &Root::Expired);
    m.Field("Nodes", &Root::Nodes);
    m.Field("LastJourney", &Root::LastJourney);
    m.Field("NextJourney", &Root::NextJourney);
    m.Field("JokerPrices", &Root::JokerPrices);
}

void StatusResponse::Map(foundation::json::Mapper<StatusResponse>& m) {
    m.Field("Data", &StatusResponse::Data);
}

void GetMapsResponse::ShopItem::Map(foundation::json::Mapper<ShopItem>& m) {
    m.Field("Slug", &ShopItem::Slug);
    m.Field("Price", &ShopItem::Price);
    m.Field("PriceWas", &ShopItem::PriceWas);
    m.Field("PriceFormat", &ShopItem::PriceFormat);
    m.Field("Currency", &ShopItem::Currency);
    m.Field("CurrencyIso", &ShopItem::CurrencyIso);
    m.Field("MobileUsdPrice", &ShopItem::MobileUsdPrice);
}

// Thumbnail and Preview have no line here, so mapping an answer does not fill them; that has to
// happen afterwards.
void GetMapsResponse::SelectableMap::Map(foundation::json::Mapper<SelectableMap>& m) {
    m.Field("Status", &SelectableMap::Status);
    m.Field("Slug", &SelectableMap::Slug);
    m.Field("Name", &SelectableMap::Name);
    m.Field("Duration", &SelectableMap::Duration);
    m.Field("JokerPrice", &SelectableMap::JokerPrice);
    m.Field("DifficultyLevel", &SelectableMap::DifficultyLevel);
    m.Field("RewardLevel", &SelectableMap::RewardLevel);
    m.Field("NewMap", &SelectableMap::NewMap);
    m.Field("TimeLimited", &SelectableMap::TimeLimited);
    m.Field("ShopItem", &SelectableMap::ShopItem);
}

void GetMapsResponse::Next::Map(foundation::json::Mapper<Next>& m) {
    m.Field("Slug", &Next::Slug);
    m.Field("UnlockDiff", &Next::UnlockDiff);
}

void GetMapsResponse::Last::Map(foundation::json::Mapper<Last>& m) {
    m.Field("Slug", &Last::Slug);
    m.Field("Status", &Last::Status);
    m.Field("ExpireDiff", &Last::ExpireDiff);
}

void GetMapsResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("Maps", &Root::Maps);
    m.Field("Next", &Root::Next);
    m.Field("Last", &Root::Last);
}

void GetMapsResponse::Map(foundation::json::Mapper<GetMapsResponse>& m) {
    m.Field("Data", &GetMapsResponse::Data);
}

void GetPurchaseMapDataResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("ShoppingCartId", &Root::ShoppingCartId);
}

void GetPurchaseMapDataResponse::Map(foundation::json::Mapper<GetPurchaseMapDataResponse>& m) {
    m.Field("Data", &GetPurchaseMapDataResponse::Data);
}

// The list sits directly under "data", without a Root record between. Both GetNodeTasksRequest and
// NodeTaskFinishRequest read their answers through this mapping.
void GetNodeTasksResponse::Map(foundation::json::Mapper<GetNodeTasksResponse>& m) {
    m.Field("Tasks", &GetNodeTasksResponse::Tasks).Key("data");
}

}  // namespace features::leagues::RudevavJourney
