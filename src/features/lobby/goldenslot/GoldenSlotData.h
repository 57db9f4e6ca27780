#pragma once
// The golden-slot records of the backend (namespace features::lobby::GoldenSlot): one golden
// period, the answers of "golden-slots/get", "golden-slots/buy" and "golden-slots/useItem",
// and the push "suite_user_user-golden-slots".
//
//   "golden-slots/get"  {"data": {"Slots": {"book-of-vantaro": {"started": 1700000000,
//                         "expired": 1700604800}}, "Amount": 1, "UnlockedDays": 7,
//                         "MobilePriceId": 499, "FreeUnlockItemAmount": 1,
//                         "CurrentFreeUnlockItem": {"DurationDays": 3}}}
//   "golden-slots/buy"  {"data": {"ShoppingCartId": "cart-17"}}
//   push payload        {"booked": {"book-of-vantaro": {"started": ..., "expired": ...}}}
//
// Times are the wire's 32-bit Unix seconds. Maps keep the answer's order.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::GoldenSlot {

struct GoldenSlotData {
    std::int32_t Started = 0;  // start of the golden period
    std::int32_t Expired = 0;  // end of the golden period

    static void Map(foundation::json::Mapper<GoldenSlotData>& m);
};

using SlotList = std::vector<std::pair<std::string, GoldenSlotData>>;

struct FreeUnlockItem {
    std::int32_t DurationDays = 0;

    static void Map(foundation::json::Mapper<FreeUnlockItem>& m);
};

struct GetResponseData {
    SlotList Slots;
    std::int32_t Amount = 0;  // not read
    std::int32_t UnlockedDays = 0;
    std::int32_t MobilePriceId = 0;
    std::int32_t FreeUnlockItemAmount = 0;
    std::optional<FreeUnlockItem> CurrentFreeUnlockItem;

    static void Map(foundation::json::Mapper<GetResponseData>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<GetResponseData> Data;

    static void Map(foundation::json::Mapper<GetResponse>& m);
};

struct BuyResponse : core::network::BaseResponse {
    struct BuyData {
        std::string ShoppingCartId;

        static void Map(foundation::json::Mapper<BuyData>& m);
    };

    std::optional<BuyData> Data;

    static void Map(foundation::json::Mapper<BuyResponse>& m);
};

struct UnlockFreeResponse : core::network::BaseResponse {
    static void Map(foundation::json::Mapper<UnlockFreeResponse>&);
};

struct GoldenSlotSocketData {
    std::optional<SlotList> booked;

    static void Map(foundation::json::Mapper<GoldenSlotSocketData>& m);
};

}  // namespace features::lobby::GoldenSlot
