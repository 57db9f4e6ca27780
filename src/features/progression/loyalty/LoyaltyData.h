#pragma once
// The loyalty records (namespace features::progression::Loyalty): the wire forms of the
// heartbeat's "loyalty", "loyaltyLayers" and "loyaltyOffer" blocks and of the tier table of
// "loyalty/allDetails", and the client's own forms that Loyalty::Feature holds.
//
// Members are read by name without regard to case unless a wire key is given; members the
// client never reads are kept so that the records stay whole. Every member suppresses its
// reading error: a member the backend spells wrongly keeps its default.
//
// Rules: value types.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "foundation/json/JsonMapping.h"

namespace features::progression::Loyalty {

using core::data::SerializedReward;
using core::data::RewardHelper::Reward;

// The client's personal-rudevav benefit per tier; it overrides what the backend sends.
inline constexpr std::array<float, 9> MyRudevavBenefits = {0.0f,  0.05f, 0.15f, 0.25f, 0.35f,
                                                           0.45f, 0.6f,  0.75f, 1.0f};
inline constexpr int TierCount = static_cast<int>(MyRudevavBenefits.size());

// What a tier is and grants, alike in the heartbeat's "loyalty" object and in the tier table.
struct LoyaltyTierPerks {
    std::string Name;
    std::int32_t Points = 0;
    float BonusPurchase = 0;
    float BonusLoyaltyPoints = 0;
    bool SpecialSlots = false;
    bool SpecialRudevavs = false;
    bool PhoneService = false;
    bool MonthlySurprise = false;
    bool StatusDrop = false;
};

// The heartbeat's "loyalty" object.
struct LoyaltyResponseData : LoyaltyTierPerks {
    float BonusLevelHourlyDlb = 0;
    float StatusDropThreshold = 0;
    std::string SpecialShopItem;
    std::int32_t CurrentPoints = 0;
    std::int32_t MonthlyPoints = 0;
    std::int32_t Level = 0;
    bool MonthlyGoalReached = false;
    std::int32_t MonthlyGoalPoints = 0;
    std::int32_t MonthlyGoalPosition = 0;
    bool MonthlyGoalShow = false;

    static void Map(foundation::json::Mapper<LoyaltyResponseData>& m);
};

// One tier of "loyalty/allDetails", element i being tier i.
struct LoyaltyLevelDetails : LoyaltyTierPerks {
    float BonusLevelHourly = 0;
    float BonusPersonalRudevav = 0;
    std::int32_t StatusDropThreshold = 0;

    static void Map(foundation::json::Mapper<LoyaltyLevelDetails>& m);
};

// The heartbeat's "loyaltyOffer" object; only Slug and Goods are read.
struct LoyaltyOfferResponseData {
    std::string Slug;
    float Price = 0;
    std::string Currency;
    std::string PriceFormat;
    std::vector<SerializedReward> Goods;

    static void Map(foundation::json::Mapper<LoyaltyOfferResponseData>& m);
};

// A layer of "loyaltyLayers": Type "monthly-surprise" is the monthly gift, every other type a
// tier-keeping offer.
struct LoyaltyLayerResponseData {
    static constexpr const char* GiftType = "monthly-surprise";
    std::string Type;

    static void Map(foundation::json::Mapper<LoyaltyLayerResponseData>& m);
};

struct LoyaltyGiftResponseData {
    struct DetailClass {
        std::vector<SerializedReward> Items;
        static void Map(foundation::json::Mapper<DetailClass>& m);
    };
    struct DataClass {
        std::int32_t Level = 0;
        std::string Subtype;
        std::int32_t CollectedPoints = 0;
        std::int32_t Countdown = 0;
        DetailClass Details;
        static void Map(foundation::json::Mapper<DataClass>& m);
    };
    std::string Type;
    DataClass Data;

    static void Map(foundation::json::Mapper<LoyaltyGiftResponseData>& m);
};

struct LoyaltyLayersOfferResponseData {
    struct DataClass {
        std::string Slug;
        std::int32_t MissingPoints = 0;
        std::int32_t CollectedPoints = 0;
        std::int32_t CurrentLevel = 0;
        std::int32_t NewLevel = 0;
        std::vector<SerializedReward> Goods;
        static void Map(foundation::json::Mapper<DataClass>& m);
    };
    std::string Type;
    DataClass Data;

    static void Map(foundation::json::Mapper<LoyaltyLayersOfferResponseData>& m);
};

// One read layer: exactly one of the two is set.
struct LoyaltyLayer {
    std::optional<LoyaltyGiftResponseData> gift;
    std::optional<LoyaltyLayersOfferResponseData> offer;
};

// --- The client's forms

// The kind of a tier-keeping offer (LoyaltyOfferScene::OfferType).
enum class OfferType : std::int32_t { Default = 0, LastChance = 1, HoldState = 2, StateDown = 3 };

struct LoyaltyAdvantages {
    float ExtraChips = 0;
    float ShopBonus = 0;
    float StatusPoints = 0;
    float PersonalRudevav = 0;
    bool MonthlyGift = false;
    bool VipSupport = false;
    bool SpecialSlots = false;
    bool SpecialRudevavs = false;
};

struct LoyaltyOffer {
    Loyalty::OfferType OfferType = Loyalty::OfferType::Default;
    std::string OfferSlug;
    // None: no offer.
    std::optional<std::vector<Reward>> Rewards;
    std::int32_t MissingPoints = 0;
    std::int32_t CurrentLevel = 0;
    std::int32_t CollectedPoints = 0;
    std::int32_t NewLevel = 0;
    std::int32_t PriceTier = 0;
};

struct MonthlyGift {
    std::vector<Reward> Rewards;
};

// --- Conversions

// By the layer's type: "level-dropped" StateDown, "regulation-drop" HoldState,
// "regulation-offer" LastChance, anything else Default.
OfferType OfferTypeOf(const std::string& layerType);
LoyaltyOffer ToOffer(const LoyaltyLayersOfferResponseData& layer);
MonthlyGift ToGift(const LoyaltyGiftResponseData& layer);
std::vector<Reward> ToRewards(const std::vector<SerializedReward>& goods);

}  // namespace features::progression::Loyalty
