/*
 * Pairs each backend call with the type of its answer: a request class names the answer as
 * GenericRequest's template argument, and its constructor fixes path and body. The answer structs
 * hold plain values and describe themselves to the JSON mapper through a static Map, nested
 * records included. Where an answer has an optional Data, readers must test it before going
 * deeper. Statuses that may come as number or name stay raw Values and are decoded on demand.
 */
#pragma once
// The journey's backend calls and answers (namespace features::leagues::RudevavJourney). Every
// call carries the session, is resent on a bad connection and shows no error to the player.
//
//   "journey3/journey/get-v2"          {}                     -> StatusResponse (applied)
//   "journey3/map-selector/get"        {}                     -> GetMapsResponse
//   "journey3/map-selector/select"     {"map", "price"}       -> nothing
//   "/journey3/map-selector/buy"       {"map"}                -> {"Data": {"ShoppingCartId"}}
//   "journey3/node/tasks/get"          {"slug"}               -> {"data": [task ...]}
//   "journey3/node/task/finish"        {"slug", "taskId"}     -> {"data": [task ...]}
//   "journey3/node/task/collect"       {"slug", "taskId"}     -> StatusResponse (applied)
//   "journey3/node/reward/collect"     {"slug"}               -> nothing
//
// A status answer with "Data" goes to the feature singleton (SetStatusData) as it is accepted;
// one without changes nothing.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/leagues/rudevavjourney/JourneyData.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/ui/Sprite.h"

namespace features::leagues::RudevavJourney {

// The paths of the journey's calls.
struct ApiEndpoints {
    static constexpr std::string_view JourneyGet = "journey3/journey/get-v2";
    static constexpr std::string_view JourneyMapSelectorGet = "journey3/map-selector/get";
    static constexpr std::string_view JourneyMapSelectorSelect = "journey3/map-selector/select";
    static constexpr std::string_view JourneyNodeTasksGet = "journey3/node/tasks/get";
    static constexpr std::string_view JourneyNodeTaskFinished = "journey3/node/task/finish";
    static constexpr std::string_view JourneyNodeTaskCollect = "journey3/node/task/collect";
    static constexpr std::string_view JourneyNodeRewardCollect = "journey3/node/reward/collect";
};

// The journey's full state, answered both to a plain status call and to a task collect, which is
// why both requests override HandleResponse.
struct StatusResponse : core::network::BaseResponse {
    struct LastJourney {
        // Text here, whereas Root::Status is a raw Value; the two cannot be handled by the same
        // code unchanged.
        std::string Status;
        std::string MapSlug;
        std::int64_t Started = 0;
        std::int64_t Expired = 0;

        static void Map(foundation::json::Mapper<LastJourney>& m);
    };
    struct NextJourney {
        std::string MapSlug;
        std::int32_t Duration = 0;

        static void Map(foundation::json::Mapper<NextJourney>& m);
    };
    struct JokerPrices {
        std::int32_t ExpireUnlock = 0;
        std::int32_t TaskFinish = 0;
        std::int32_t MapBuy = 0;

        static void Map(foundation::json::Mapper<JokerPrices>& m);
    };
    struct Root {
        // Kept raw because it can arrive as a number or a name; Enums::JourneyStatusOf turns it
        // into the enum.
        foundation::json::Value Status;
        // The map's slug (wire "Map": a record's mapping is its static Map).
        std::string MapSlug;
        std::int32_t Duration = 0;
        std::int32_t StarsTotal = 0;
        std::int32_t StarsAchieved = 0;
        std::int32_t StarsCollected = 0;
        // Started and Expired are 64 bits wide, unlike Duration. Keep that width when copying
        // them, since an int32_t ends at 2147483647.
        std::int64_t Started = 0;
        std::int64_t Expired = 0;
        std::vector<NodeData> Nodes;
        // The type is written with its outer struct because the member has the same name; the
        // unqualified name would change its meaning inside Root. Empty when there is no such
        // record, so test it before reading.
        std::optional<StatusResponse::LastJourney> LastJourney;
        std::optional<StatusResponse::NextJourney> NextJourney;
        // Not optional, unlike the two records above: it can be read without a test, and its
        // prices start at 0. A price of 0 therefore does not show whether the server sent one.
        StatusResponse::JokerPrices JokerPrices;

        static void Map(foundation::json::Mapper<Root>& m);
    };

    // Empty for an answer without journey state, which Apply uses to leave the feature untouched.
    std::optional<Root> Data;

    static void Map(foundation::json::Mapper<StatusResponse>& m);
};

// The map selector's answer. Two levels can be missing, first Data and then Maps inside it, so a
// reader has to test both before walking the list.
struct GetMapsResponse : core::network::BaseResponse {
    struct ShopItem {
        std::string Slug;
        // Price is a number, but PriceWas is text; comparing the two means parsing PriceWas first.
        double Price = 0;
        std::string PriceWas;
        std::string PriceFormat;
        std::string Currency;
        std::string CurrencyIso;
        std::int32_t MobileUsdPrice = 0;

        std::int32_t PricePoint() const { return MobileUsdPrice; }

        static void Map(foundation::json::Mapper<ShopItem>& m);
    };
    // One selectable map (the record's name cannot be Map: that is every record's mapping).
    struct SelectableMap {
        // The values serve twice: as the numbers accepted from the wire and as positions in
        // StatusValue's list of names. Renumbering or reordering them changes both readings.
        enum class MapStatus : std::int32_t { Playable = 0, Buyable = 1, Current = 2, Blocked = 3 };

        // Raw wire value; read it through StatusValue, which takes numbers and names alike.
        foundation::json::Value Status;
        std::string Slug;
        std::string Name;
        std::int32_t Duration = 0;
        std::int32_t JokerPrice = 0;
        std::int32_t DifficultyLevel = 0;
        std::int32_t RewardLevel = 0;
        bool NewMap = false;
        bool TimeLimited = false;
        // Empty for a map without a shop offer, so test it before reading a price.
        std::optional<GetMapsResponse::ShopItem> ShopItem;
        // From the map's content pack, not the wire: its "thumbnail" and "map" sprites.
        platform::ui::SpriteRef Thumbnail;
        platform::ui::SpriteRef Preview;

        // Decodes Status anew on each call and lowercases a copy of a name, leaving Status as it
        // arrived. It has no error result: an unknown status comes back as Playable.
        MapStatus StatusValue() const;

        static void Map(foundation::json::Mapper<SelectableMap>& m);
    };
    struct Next {
        std::string Slug;
        std::int32_t UnlockDiff = 0;

        static void Map(foundation::json::Mapper<Next>& m);
    };
    struct Last {
        std::string Slug;
        // Plain text that is not decoded here, unlike the Status of a SelectableMap.
        std::string Status;
        std::int32_t ExpireDiff = 0;

        static void Map(foundation::json::Mapper<Last>& m);
    };
    struct Root {
        // An optional list keeps "no list sent" apart from "a list with no maps", which a bare
        // vector could not do.
        std::optional<std::vector<SelectableMap>> Maps;
        std::optional<GetMapsResponse::Next> Next;
        std::optional<GetMapsResponse::Last> Last;

        static void Map(foundation::json::Mapper<Root>& m);
    };

    std::optional<Root> Data;

    static void Map(foundation::json::Mapper<GetMapsResponse>& m);
};

struct GetPurchaseMapDataResponse : core::network::BaseResponse {
    struct Root {
        // Starts empty, so a Data record alone does not prove that a cart id came with it; check
        // the text too.
        std::string ShoppingCartId;

        static void Map(foundation::json::Mapper<Root>& m);
    };

    std::optional<Root> Data;

    static void Map(foundation::json::Mapper<GetPurchaseMapDataResponse>& m);
};

// Tasks is a plain vector, so a missing list and an empty one look the same to the reader.
struct GetNodeTasksResponse : core::network::BaseResponse {
    std::vector<TaskData> Tasks;

    static void Map(foundation::json::Mapper<GetNodeTasksResponse>& m);
};

class StatusRequest : public core::network::GenericRequest<StatusResponse> {
public:
    StatusRequest();

protected:
    void HandleResponse(StatusResponse& response) override;
};

class GetMapsRequest : public core::network::GenericRequest<GetMapsResponse> {
public:
    GetMapsRequest();
};

class SelectMapRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    // Only copies its arguments into the body; whether the map can be selected at that price is
    // not checked here.
    SelectMapRequest(const std::string& map, std::int32_t price);
};

class GetPurchaseMapDataRequest : public core::network::GenericRequest<GetPurchaseMapDataResponse> {
public:
    // Kept in the class and not in ApiEndpoints, and it starts with a slash, which the paths there
    // do not.
    static constexpr std::string_view Path = "/journey3/map-selector/buy";
    explicit GetPurchaseMapDataRequest(const std::string& map);
};

class GetNodeTasksRequest : public core::network::GenericRequest<GetNodeTasksResponse> {
public:
    explicit GetNodeTasksRequest(std::int32_t node);
};

// Answers with tasks, as GetNodeTasksRequest does, so the same code can take either answer.
class NodeTaskFinishRequest : public core::network::GenericRequest<GetNodeTasksResponse> {
public:
    NodeTaskFinishRequest(std::int32_t node, std::int32_t taskId);
};

// The collect's answer carries the whole status, so the feature is brought up to date without a
// second call.
class TaskCollectRequest : public core::network::GenericRequest<StatusResponse> {
public:
    TaskCollectRequest(std::int32_t node, std::int32_t taskId);

protected:
    void HandleResponse(StatusResponse& response) override;
};

class NodeCollectRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    explicit NodeCollectRequest(std::int32_t node);
};

}  // namespace features::leagues::RudevavJourney
