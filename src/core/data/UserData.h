#pragma once
// Data::UserData: the signed-in player: profile, wallet, level, flags, inventory, the shop's
// daily bonuses and the subscriptions. Filled from the user block of every heartbeat and of
// the user calls (Set), changed piecewise by the main socket's pushes and by features.
//
//   user.SetWalletChips(125000);                 // marks the record, publishes nothing yet
//   user.Updated.Subscribe([](Data::UserData& u) { topBar.Show(u.WalletChips()); });
//   if (user.TryJokerBailout(price, onBought)) return;   // the bail-out popup opened
//
// Publishing. Setters do not raise Updated one by one: they mark the record dirty, and the
// repeated delayed action "userdata-update" (every 0.2 s on the root object, started by
// Initialize) raises Updated once when the record is dirty, then clears the mark. Any burst of
// pushes between two ticks gives one Updated; a change made by a listener during Updated is
// not published again. AvatarChanged, CosmeticChanged and LevelChanged are raised at once by
// their setters.
//
// Side effects of the setters: SetAvatar with another value raises AvatarChanged; an equipped
// cosmetics list that differs (item by item, by slug) raises CosmeticChanged and does not mark
// the record; SetLevel with another value tracks "LevelUp" (parameter "character" = the user
// name) and "Level", raises LevelChanged and asks the session for a refresh without force.
// DeviceId, SplitTests and IsHighroller only store.
//
// Failures: Set with a block without id throws std::runtime_error("Malformed
// SessionResponse.User") and changes nothing.
//
// What the record reaches of other parts (tracking, the session, popups) comes through
// DataManager::Services().
//
// Rules: main thread only. Owned by the data manager; Destroy stops the publisher.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "core/base/LevelUpRewardParams.h"
#include "core/data/InventoryData.h"
#include "core/data/ShopBonus.h"
#include "core/data/UserSubscriptions.h"
#include "core/network/requests/user/DailyShopBonusResponse.h"
#include "core/network/requests/user/IUserAnswerSink.h"
#include "core/network/requests/user/IUserDataSink.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Component;
}
namespace core::network {
struct UserResponseData;
}

namespace core::data {

enum class UserStatus { Active = 0, Banned = 1, Pending = 2 };

namespace Data {

class UserData final : public network::IUserDataSink, public network::IUserAnswerSink {
public:
    using CosmeticList = std::optional<std::vector<network::AvatarCosmeticData>>;
    using SubscriptionData = UserSubscriptions::SubscriptionData;

    static constexpr std::string_view PublisherId = "userdata-update";
    static constexpr double PublishInterval = 0.2;  // seconds

    UserData();
    ~UserData() override;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // --- Lifecycle
    // Starts the publisher on the host (the root object's component).
    void Initialize(platform::engine::Component& host);
    // Stops the publisher when its host still exists.
    void Destroy();
    void Dirty() { _isDirty = true; }
    bool IsDirty() const { return _isDirty; }
    // When dirty: raises Updated, then clears the mark.
    void TriggerUpdate();

    // --- Events
    platform::engine::Event<UserData&> Updated;
    platform::engine::Event<UserData&> AvatarChanged;
    platform::engine::Event<UserData&> CosmeticChanged;
    platform::engine::Event<> LevelChanged;

    // --- Whole updates
    // Applies a user block; see the header note for the failure.
    void Set(const network::UserResponseData& user);
    void SetCosmetics(CosmeticList cosmetics) override {
        SetEquippedCosmetics(std::move(cosmetics));
    }
    void SetInventory(const network::InventoryResponseData& inventory) override;
    // A bonus record with only these two values: the slug is emptied, the booking time 0.
    void SetDailyChipsBonus(std::int32_t amount, std::int32_t nextBook) override;
    void SetDailyShopBonus(const network::DailyShopBonusResponse::ShopBonusData& chips,
                           const network::DailyShopBonusResponse::ShopBonusData& jokers,
                           const network::DailyShopBonusResponse::ShopBonusData& spins);
    void SetHighroller(bool isHighroller) { _isHighroller = isHighroller; }
    void SetChipsSubscription(std::optional<SubscriptionData> data);
    void SetJokersSubscription(std::optional<SubscriptionData> data);
    // Sets and marks only when the name differs.
    void UpdateUsername(const std::string& userName);
    // False (and nothing happens) when the jokers suffice; otherwise opens the joker bail-out
    // popup (FeatureAddresses::JokerBailout; none registered: a warning) with the parameter
    // "callback" = the callback and returns true.
    bool TryJokerBailout(std::int32_t jokersNeeded, std::function<void()> okButtonClickedCallback);

    // --- Profile
    const std::string& Id() const { return _id; }
    UserStatus Status() const { return _status; }
    const std::string& UserName() const { return _userName; }
    const std::string& Gender() const { return _gender; }
    const std::string& GeoCountry() const { return _geoCountry; }
    const std::string& Email() const { return _email; }
    bool IsFacebookConnected() const { return _isFacebookConnected; }
    bool IsSsoUser() const { return _isSsoUser; }
    const std::string& DeviceId() const { return _deviceId; }
    void SetDeviceId(std::string deviceId) { _deviceId = std::move(deviceId); }
    const std::string& LocaleLong() const { return _localeLong; }
    void SetLocaleLong(std::string localeLong) override;
    const std::string& Avatar() const { return _avatar; }
    void SetAvatar(const std::string& avatar) override;
    // The account's creation, UTC.
    const foundation::DateTime& Created() const { return _created; }
    bool NewsletterOptIn() const { return _newsletterOptIn; }
    const std::string& FreshDeskRecoveryId() const { return _freshDeskRecoveryId; }
    const std::string& Casino() const { return _casino; }
    const std::string& Affiliate() const { return _affiliate; }
    const std::string& CoBrand() const { return _coBrand; }
    const std::map<std::string, std::string>& SplitTests() const { return _splitTests; }
    void SetSplitTests(std::map<std::string, std::string> splitTests) {
        _splitTests = std::move(splitTests);
    }
    const CosmeticList& EquippedCosmetics() const { return _equippedCosmetics; }
    void SetEquippedCosmetics(CosmeticList cosmetics);

    // --- Wallet and level
    std::int64_t WalletChips() const override { return _walletChips; }
    void SetWalletChips(std::int64_t chips) override;
    std::int32_t WalletJoker() const { return _walletJoker; }
    void SetWalletJoker(std::int32_t jokers) override;
    std::int32_t WalletReal() const { return _walletReal; }
    void SetWalletReal(std::int32_t real) override;
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) override;
    float LevelProgress() const { return _levelProgress; }
    void SetLevelProgress(float progress) override;
    bool IsMaxLevel() const override { return _isMaxLevel; }
    void SetIsMaxLevel(bool isMaxLevel) override;
    // The block's level-up cards in order, without those whose slug is "chips".
    const std::vector<RewardHelper::LevelUpRewardParams>& LevelRewardCards() const {
        return _levelRewardCards;
    }

    // --- Payments and flags
    std::int32_t Payments() const { return _payments; }
    float PaymentsSum() const { return _paymentsSum; }
    bool IsPayUser() const { return _isPayUser; }
    bool IsHighroller() const { return _isHighroller; }
    // Unix seconds of the scheduled deletion; 0 = none.
    std::int32_t PurgeDateTimestamp() const { return _purgeDateTimestamp; }

    // --- Owned parts
    InventoryData& Inventory() { return *_inventory; }
    const InventoryData& Inventory() const { return *_inventory; }
    ShopBonus& DailyShopChipsBonus() { return _dailyShopChipsBonus; }
    ShopBonus& DailyShopJokersBonus() { return _dailyShopJokersBonus; }
    ShopBonus& DailyShopSpinsBonus() { return _dailyShopSpinsBonus; }
    UserSubscriptions& Subscriptions() { return *_subscriptions; }
    const UserSubscriptions& Subscriptions() const { return *_subscriptions; }

    // --- Derived
    bool IsSet() const { return !_id.empty(); }
    bool IsRegistered() const { return _isFacebookConnected || _isSsoUser; }
    bool IsAdmin() const { return _userGroup == "admin"; }
    bool SupportBlock() const { return _supportBlock == 1; }
    // False without an e-mail or for one under the build's placeholder domain.
    bool HasRealEmail() const;
    // The scheduled deletion as a local date-time; none without one.
    std::optional<foundation::DateTime> PurgeDate() const;

    // The build's placeholder e-mail domain (build settings "dummyEmailDomain"; "" when unset).
    static std::string DummyEmailDomain();

private:
    std::string _id;
    UserStatus _status = UserStatus::Active;
    std::string _userName;
    std::string _gender;
    std::string _geoCountry;
    std::string _email;
    bool _isFacebookConnected = false;
    bool _isSsoUser = false;
    std::string _deviceId;
    std::string _localeLong;
    std::string _avatar;
    foundation::DateTime _created{{}, foundation::DateTimeKind::Utc};
    std::int64_t _walletChips = 0;
    std::int32_t _walletJoker = 0;
    std::int32_t _walletReal = 0;
    std::int32_t _level = 0;
    float _levelProgress = 0;
    bool _isMaxLevel = false;
    std::vector<RewardHelper::LevelUpRewardParams> _levelRewardCards;
    std::int32_t _payments = 0;
    float _paymentsSum = 0;
    bool _isPayUser = false;
    CosmeticList _equippedCosmetics;
    bool _newsletterOptIn = false;
    std::int32_t _purgeDateTimestamp = 0;
    std::string _freshDeskRecoveryId;
    std::string _casino;
    std::string _affiliate;
    std::string _coBrand;
    bool _isHighroller = false;
    std::map<std::string, std::string> _splitTests;
    std::string _userGroup;
    std::int32_t _supportBlock = 0;

    std::unique_ptr<InventoryData> _inventory;
    ShopBonus _dailyShopChipsBonus;
    ShopBonus _dailyShopJokersBonus;
    ShopBonus _dailyShopSpinsBonus;
    std::unique_ptr<UserSubscriptions> _subscriptions;

    bool _isDirty = false;
    platform::engine::Ref<platform::engine::Component> _host;
};

}  // namespace Data
}  // namespace core::data
