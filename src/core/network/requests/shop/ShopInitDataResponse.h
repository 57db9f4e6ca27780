#pragma once
// ShopInitDataResponse: the shop as the backend sends it ("shop/v2/initData"), the categories
// of packages with their items, the payment bar and the three daily shop bonuses.
//
//   {"status": 200, "hotdeals": [...], "chips": [{"itemSlug": "chips-1", "priceMobile": 499,
//    "type": "chips", "amount": 100000, "view": 2, "subType": 3, "order": 1}], "jokers": [...],
//    "spins": [{..., "meta": {"targetValue": "slot-1", "betAmount": 5000}}],
//    "paymentBar": {...}, "bonus": {"bonuses": {"chips": {...}, "jokers": {...}, ...}}}
//
// An item's store price point is FinalPriceTier and its cart FinalShoppingCardId; both fall
// back to the first price point of a high-roller block ("data"). A missing list reads as empty.
// Members the client does not act on are kept because they belong to the format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/network/requests/user/DailyShopBonusResponse.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace core::network {

struct ShopInitDataResponse : BaseResponse {
    // A secondary good: a reward with its label and icon.
    struct ShopPackExtra : data::SerializedReward {
        std::string Title;
        std::string IconUrl;  // "icon"
    };

    struct SubscriptionMetaData {
        std::optional<std::int64_t> Total;
        std::optional<std::int64_t> PerDay;
        static void Map(foundation::json::Mapper<SubscriptionMetaData>& m);
    };

    struct SubscriptionData {
        std::string PayIntervalUnit;
        std::int32_t PayIntervalAmount = 0;
        std::string BookIntervalUnit;
        std::int32_t BookIntervalAmount = 0;
        std::string Type;  // "dlb-chips" or "dlb-joker"
        static void Map(foundation::json::Mapper<SubscriptionData>& m);
    };

    struct HighrollerShopData {
        struct Params {
            bool AddMobileDelay = false;
            std::string Type;
            static void Map(foundation::json::Mapper<Params>& m);
        };
        struct PrimaryData {
            std::string Type;
            std::optional<std::int64_t> Amount;
            std::optional<std::int64_t> AmountWas;
            static void Map(foundation::json::Mapper<PrimaryData>& m);
        };
        struct MultipliersData {
            std::optional<std::int32_t> Total;
            std::optional<std::int32_t> Shop;
            std::optional<std::int32_t> Loyalty;
            foundation::json::Value Sale;
            foundation::json::Value Expire;
            static void Map(foundation::json::Mapper<MultipliersData>& m);
        };
        struct PricePointData {
            std::string ShoppingCartId;
            std::string UniqueOfferId;
            std::int32_t Position = 0;
            double Price = 0;
            std::optional<double> PriceWas;
            std::optional<double> PriceBonus;
            std::string Currency;
            std::string CurrencySymbol;
            std::int32_t PriceMobile = 0;
            PrimaryData Primary;
            std::vector<ShopPackExtra> Secondaries;
            MultipliersData Multipliers;
            static void Map(foundation::json::Mapper<PricePointData>& m);
        };

        std::string OfferName;
        std::string TemplateSlug;
        std::string TemplateTheme;
        Params AdditionalParams;
        std::string UniqueOfferSetId;
        std::string PriceFormat;
        std::vector<PricePointData> PricePoints;
        static void Map(foundation::json::Mapper<HighrollerShopData>& m);
    };

    struct PackData {
        // The card kind; an item without it is Spins.
        enum class ShopSubType {
            Spins = 0,
            Bonus = 1,
            Offer = 2,
            Regular = 3,
            HighRoller = 4,
            Subscription = 5,
            Emitter = 6
        };
        // The card size ("view"); 0 (absent) matches no card.
        enum class ShopCardSize { Small = 1, Medium = 2, Big = 4 };

        std::string ItemSlug;
        std::optional<std::int32_t> PriceTier;  // "priceMobile"
        double Price = 0;
        std::string ShoppingCartId;
        std::string CartId;
        std::string PriceFormat;
        std::string Currency;
        std::string Title;
        std::string Type;
        std::string OriginalCurrency;
        std::int64_t Amount = 0;
        std::string AmountText;
        std::optional<std::int64_t> WasAmount;
        foundation::json::Value ItemBonus;
        std::vector<ShopPackExtra> Extras;
        std::optional<HighrollerShopData> HighrollerData;  // "data"
        bool Ios = false;
        std::string BgSlug;
        std::string EventType;
        std::string EventSubtype;
        std::string IconSlug;
        std::int32_t Order = 0;
        ShopSubType SubType = ShopSubType::Spins;
        std::string Theme;
        ShopCardSize Size{};  // "view"
        std::optional<bool> IsOfferLayer;
        std::optional<bool> IsHideSecondaries;
        std::optional<bool> IsAssetOnly;
        std::optional<bool> HideAmount;
        std::optional<bool> HideWasAmount;
        std::optional<bool> IosAbsence;
        std::optional<bool> BestOffer;
        std::optional<bool> MostPopular;
        std::optional<bool> IsNew;
        bool Localized = false;
        std::string Id;
        bool UserFavItem = false;
        SubscriptionMetaData Meta;
        SubscriptionData Subscription;

        // The first price point of the high-roller block; none without one.
        const HighrollerShopData::PricePointData* Highroller() const;
        // PriceTier, else the high-roller price point's PriceMobile, else none.
        std::optional<std::int32_t> FinalPriceTier() const;
        // The first non-empty of ShoppingCartId, CartId and the high-roller cart id.
        std::optional<std::string> FinalShoppingCardId() const;

        static void Map(foundation::json::Mapper<PackData>& m);
    };

    struct SpinsMetaData {
        std::optional<std::int32_t> BetAmount;
        std::optional<std::int32_t> BetAmountWas;
        std::string TargetType;
        std::string TargetValue;  // slug of the game the spins are for
        std::string TargetTitle;
        static void Map(foundation::json::Mapper<SpinsMetaData>& m);
    };

    // A free-spin package; its "meta" names the game (the shop feature looks it up).
    struct SpinsPack : PackData {
        std::int32_t NextBook = 0;
        std::int64_t NextBookTime = 0;
        std::string TargetValue;
        std::optional<SpinsMetaData> SpinsMeta;  // "meta"
    };

    struct EventShopItem {
        std::string Slug;
        std::string ShoppingCardId;
        std::vector<ShopPackExtra> Extras;
        static void Map(foundation::json::Mapper<EventShopItem>& m);
    };

    struct ShopBonusData {
        std::int32_t NextBook = 0;
        std::int64_t Amount = 0;
        static void Map(foundation::json::Mapper<ShopBonusData>& m);
    };

    std::vector<PackData> HotDeals;  // "hotdeals"
    std::vector<PackData> Chips;
    std::vector<PackData> Jokers;
    std::vector<SpinsPack> Spins;
    ShopBonusData ShopBonus;
    std::vector<EventShopItem> EventShopItems;
    PaymentBarStatus PaymentBar;
    std::optional<DailyShopBonusResponse::DailyBonusTrigger> Bonus;

    static void Map(foundation::json::Mapper<ShopInitDataResponse>& m);
};

}  // namespace core::network

namespace foundation::json {

template <>
struct Codec<core::network::ShopInitDataResponse::ShopPackExtra> {
    static core::network::ShopInitDataResponse::ShopPackExtra Read(const Value& v, ReadContext& c);
    static Value Write(const core::network::ShopInitDataResponse::ShopPackExtra& extra);
};

template <>
struct Codec<core::network::ShopInitDataResponse::SpinsPack> {
    static core::network::ShopInitDataResponse::SpinsPack Read(const Value& v, ReadContext& c);
    static Value Write(const core::network::ShopInitDataResponse::SpinsPack& pack);
};

}  // namespace foundation::json
