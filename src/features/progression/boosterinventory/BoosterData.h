#pragma once
// The records of the booster inventory as the backend sends them, and the operations that put
// an answer in order and apply newer records to held ones
// (namespace features::progression::BoosterInventoryV2).
//
//   DataResponse answer = ...;                 // finalised by its request
//   if (auto category = answer[BoosterTypes::XpBooster]) {
//       auto active = category->GetActiveBooster();
//   }
//
// Boosters and categories are shared records: the feature holds one DataResponse and merges
// newer records into it in place, so every view that keeps a BoosterData of the held inventory
// sees the new values.
//
// Finalising an answer (Finalize): "sale" is taken out of "data" and read on its own; null
// categories are dropped; the rest is ordered by CategoryId, highest first (ties keep the
// answer's order); every category maps its boosters by multiplier (the first of a multiplier
// wins); DataByType lists every category with boosters under its first booster's type. When
// two categories share that type the first one wins and one warning names the type.
//
// Rules: main thread only. Records are plain data; nothing here sends or logs beyond the
// warnings named above.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace core::data::RewardHelper {
class Reward;
}

namespace features::progression::BoosterInventoryV2 {

enum class BoosterStatus { None = 0, Open = 1, Active = 2 };

// Why the held inventory last changed.
enum class ModifiedBy {
    Get = 0,
    Unlock = 1,
    BookFreeBoosters = 2,
    SpinsCountChanged = 3,
    SocketUpdate = 4,
    Select = 5,
    Purchase = 6
};

enum class BoosterPurchaseTypes { None = 0, RealMoney = 1, Jokers = 2, Chips = 3 };

// The store product of a real-money purchase.
struct ShopItem {
    std::string PriceFormat;
    std::string CurrencyIso;
    std::int32_t PriceCents = 0;
    std::optional<double> PriceWas;
    std::string Currency;
    double Price = 0;
    std::string Slug;

    // Copies every member of the newer record.
    void Update(const ShopItem& newer) { *this = newer; }

    static void Map(foundation::json::Mapper<ShopItem>& m);
};

// The purchase options of one booster.
struct Buy {
    std::shared_ptr<struct ShopItem> ShopItem;
    std::int32_t Spins = 0;
    std::optional<std::int32_t> SpinsWas;
    std::optional<std::int32_t> Joker;
    std::optional<std::int64_t> Chips;

    // Spins and both prices from the newer record (an absent price clears the held one), the
    // shop item merged when both have one; SpinsWas stays.
    void Update(const Buy& newer);

    static void Map(foundation::json::Mapper<Buy>& m);
};

// A booster as a reward: its type and multiplier.
struct BoosterReward : core::data::SerializedReward {};

class BoosterData {
public:
    std::string Type;
    std::string StatusString;
    foundation::json::Value Meta;
    std::optional<std::int32_t> SpinCount;
    std::string Multiplier;
    std::int32_t MaxCap = 0;
    std::shared_ptr<struct Buy> Buy;

    // "none", "open", "active" exactly; anything else is None.
    BoosterStatus Status() const;
    // Status, spins, multiplier and cap from the newer record; the purchase options merged
    // (a newer record without them keeps the held ones). Marks the icon stale.
    void Update(const BoosterData& newer);
    core::data::RewardHelper::Reward ToReward() const;
    // The reward's image address, cached until a merge marks it stale.
    const std::string& IconAddress();

    static void Map(foundation::json::Mapper<BoosterData>& m);

private:
    std::string _iconAddress;
    bool _isDirty = false;
};

using BoosterPtr = std::shared_ptr<BoosterData>;
using BoosterList = std::vector<BoosterPtr>;

class CategoryData {
public:
    BoosterList Boosters;
    std::string Type;
    bool Enabled = false;
    std::int32_t CategoryId = 0;

    // The boosters of that status in category order.
    BoosterList WithStatus(BoosterStatus status) const;
    // The booster of that multiplier (the map is built first when missing), or null.
    BoosterPtr Find(const std::string& multiplier);
    // The first active booster, or null.
    BoosterPtr GetActiveBooster() const;
    // Builds the multiplier map again; the first booster of a multiplier wins.
    void Remap();

    static void Map(foundation::json::Mapper<CategoryData>& m);

private:
    std::optional<std::map<std::string, BoosterPtr>> _boosterMap;
};

using CategoryPtr = std::shared_ptr<CategoryData>;
// Category key to category, in document (or finalised) order.
using CategoryMap = std::vector<std::pair<std::string, CategoryPtr>>;

struct SaleData {
    std::string Type;
    std::string Subtype;
    std::int32_t Value = 0;
    std::int32_t Expire = 0;

    static void Map(foundation::json::Mapper<SaleData>& m);
};

// The answer of getV2, buyV2, activateV2 and bookFreeBoostersV2.
class DataResponse : public core::network::BaseResponse {
public:
    CategoryMap Data;
    std::optional<CategoryMap> DataByType;
    std::shared_ptr<SaleData> Sale;

    // The category of that booster type, or null.
    CategoryPtr operator[](const std::string& type) const;

    // Puts the answer's "data" in order (see the header); throws without a "data" object.
    void Finalize(const foundation::json::Value& data);
    void SortData();
    void Remap();
    void UpdateBoosterTypeMap();
    // The counts and statuses of a spin-decrease push, applied to the held boosters; a record
    // of a multiplier that is not held is logged and skipped, one of a type not held skipped.
    void UpdateSpinsCount(const BoosterList& updates);

    static void Map(foundation::json::Mapper<DataResponse>&);
};

// The answer of the free-booster query.
struct BoostersListResponse : core::network::BaseResponse {
    BoosterList data;

    static void Map(foundation::json::Mapper<BoostersListResponse>& m);
};

}  // namespace features::progression::BoosterInventoryV2
