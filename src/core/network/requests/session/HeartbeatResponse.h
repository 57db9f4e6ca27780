#pragma once
// HeartbeatResponse: the heartbeat's answer, the client's whole picture of the player: the
// user block, the timed events with their configurations, the feature unlock levels, the main
// socket's address, sale multipliers, subscriptions and a dozen feature blocks.
//
//   {"status": 200, "user": {"id": "u-1", ..., "inventory": {...}, "splitTests": {...}},
//    "events": [{...}], "featureList": {"shop": {"unlockLevel": 5}}, "eventList": {...},
//    "socketConfigs": {"casinoSocket": {...}}, "paymentMulti": {"value": 1.5, "expire": ...}}
//
// Members are read by name without regard to case; the tables of the nested records name
// their own keys. Events, Inventory, FeatureUnlockConfig and the user's split tests are filled
// by hand by HeartbeatRequest (see there), never from a key of their own name. A block the
// answer does not carry stays absent (std::nullopt).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "core/base/InventoryResponseData.h"
#include "core/base/SerializedReward.h"
#include "core/network/requests/games/RudevavWheelResponseData.h"
#include "core/network/requests/session/EventConfigResponseData.h"
#include "core/network/requests/session/SocketConfigsResponseData.h"
#include "core/network/requests/user/DailyShopBonusResponseData.h"
#include "core/network/requests/user/MagicWheelBonusResponseData.h"
#include "core/network/requests/user/MatchThreeResponseData.h"
#include "core/network/requests/user/PremiumResponseData.h"
#include "core/network/requests/user/SignUpReminderStatusResponseData.h"
#include "core/network/requests/user/UserResponseData.h"
#include "core/network/transport/DateTimeCodec.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct HeartbeatResponse : BaseResponse {
    struct EventPlusLayerData {
        bool ShowOnStart = false;
        std::string EventType;
        static void Map(foundation::json::Mapper<EventPlusLayerData>& m);
    };

    // "highroller": the status and the points towards it. CanSeeLayer, ShowInLobby and
    // ShowWelcome are received and read by nobody.
    struct HighrollerStatus {
        bool Active = false;
        std::optional<std::int32_t> Until;  // Unix seconds
        std::int32_t Points = 0;
        std::int32_t RequiredPoints = 0;
        std::int32_t Percentage = 0;  // whole percent
        bool CanSeeLayer = false;
        bool ShowInLobby = false;
        bool ShowWelcome = false;
        static void Map(foundation::json::Mapper<HighrollerStatus>& m);
    };

    struct UpdateReminderStatus {
        struct VersionUpgradeStatus {
            struct UpgradeReward {
                std::int32_t Chips = 0;
                static void Map(foundation::json::Mapper<UpgradeReward>& m);
            };
            std::optional<UpgradeReward> Reward;
            bool Upgraded = false;
            static void Map(foundation::json::Mapper<VersionUpgradeStatus>& m);
        };

        std::string CurrentVersion;  // "3_14_0": parts joined by "_"
        bool Force = false;
        std::optional<VersionUpgradeStatus> VersionUpgrade;
        static void Map(foundation::json::Mapper<UpdateReminderStatus>& m);
    };

    // A sale multiplier with its expiry.
    class Multiplier {
    public:
        float Value = 0;
        bool HasChipsBoosterActive = false;

        // Above 1 and not yet expired on the device's clock.
        bool Active() const { return Value > 1 && _expire > foundation::UnixTime::CurrentTime(); }
        foundation::DateTime ExpireDate() const {
            return foundation::UnixTime::ToDateTime(_expire);
        }

        static void Map(foundation::json::Mapper<Multiplier>& m);

    private:
        std::int32_t _expire = 0;  // Unix seconds
    };

    struct SubscriptionData {
        std::string ShopItem;         // "shop_item"
        std::string UserCurrency;     // "user_currency"
        std::string UserPrice;        // "user_price"
        std::string PayInterval;      // "pay_interval"
        std::int32_t NextBook = 0;    // "book_next", Unix seconds
        std::int32_t ExpireBook = 0;  // "book_expire", Unix seconds
        std::string BookingInterval;  // "booking_interval"
        std::string Status;
        std::string Type;
        std::string Platform;
        std::optional<foundation::DateTime> Created;

        foundation::DateTime NextBookDate() const {
            return foundation::UnixTime::ToDateTime(NextBook);
        }

        static void Map(foundation::json::Mapper<SubscriptionData>& m);
    };

    struct DblSubscription {
        std::optional<SubscriptionData> Chips;   // "dlb-chips"
        std::optional<SubscriptionData> Jokers;  // "dlb-joker"
        static void Map(foundation::json::Mapper<DblSubscription>& m);
    };

    struct GoldenSlotData {
        std::string GameSlug;
        static void Map(foundation::json::Mapper<GoldenSlotData>& m);
    };

    struct XmasGiftData {
        bool Booked = false;
        std::optional<GoldenSlotData> GoldenSlot;
        static void Map(foundation::json::Mapper<XmasGiftData>& m);
    };

    struct AdvertisementConfig {
        bool Interstitials = false;
        bool MagicWheelRefreshReduce = false;
        static void Map(foundation::json::Mapper<AdvertisementConfig>& m);
    };

    struct UnlockConfig {
        std::int32_t UnlockLevel = 0;
        std::int32_t FlagLevel = 0;
        friend bool operator==(const UnlockConfig&, const UnlockConfig&) = default;
        static void Map(foundation::json::Mapper<UnlockConfig>& m);
    };

    std::vector<EventConfigResponseData> Events;  // by hand, from "events", in their order
    std::optional<UserResponseData> User;
    std::optional<std::vector<AvatarCosmeticData>> UserCosmetics;
    std::optional<SocketConfigsResponseData> SocketConfigs;
    std::optional<MagicWheelBonusResponseData> MagicWheelBonus;
    std::optional<DailyShopBonusResponseData> DailyShopBonus;
    std::optional<RudevavWheelResponseData> RudevavV2;
    std::optional<InventoryResponseData> Inventory;  // by hand, from "user"."inventory"
    std::optional<EventPlusLayerData> EventPlusLayer;
    std::optional<HighrollerStatus> Highroller;
    std::optional<SignUpReminderStatusResponseData> SignUpReminder;
    std::optional<UpdateReminderStatus> Update;
    std::optional<PremiumResponseData> PremiumData;
    std::optional<Multiplier> PaymentMulti;
    std::optional<Multiplier> JokerMulti;
    std::optional<Multiplier> FreespinsMulti;
    std::optional<MatchThreeResponseData> MatchThree;
    std::optional<DblSubscription> Subscriptions;
    std::optional<XmasGiftData> XmasGift;
    // Read by name, then replaced by hand from "featureList" and "eventList".
    std::map<std::string, UnlockConfig> FeatureUnlockConfig;
    std::optional<AdvertisementConfig> Advertisements;
    // None when the answer has no list: an empty list still opens the welcome layer.
    std::optional<std::vector<data::SerializedReward>> WelcomeZq2;

    // The answer names a user with an id.
    bool IsValid() const { return User && !User->Id.empty(); }

    static void Map(foundation::json::Mapper<HeartbeatResponse>& m);
};

}  // namespace core::network
