/*
 * Takes the server's values into the player's record and passes changes on by two paths. Plain
 * setters store and mark the record, and a repeating action on the host publishes the mark;
 * avatar, cosmetics and level changes raise their own events at once. Set sends avatar and level
 * through their setters, so a user block has the same side effects as a single push. Tracking,
 * popups and the session refresh are reached through DataManager::Services(), and each function is
 * tested before its call.
 */
#include "core/data/UserData.h"

#include <stdexcept>
#include <utility>

#include "core/base/FeatureAddresses.h"
#include "core/config/BuildSettings.h"
#include "core/data/DataManager.h"
#include "core/network/requests/user/UserResponseData.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Component.h"

namespace core::data::Data {
namespace {

// The match is exact and case-sensitive; any other text, the empty one included, counts as active.
UserStatus StatusFrom(const std::string& status) {
    if (status == "banned") {
        return UserStatus::Banned;
    }
    if (status == "pending") {
        return UserStatus::Pending;
    }
    return UserStatus::Active;
}

void ShowPopup(const scenes::FeatureAddress& role, foundation::SceneParameter parameters) {
    auto address = scenes::FeatureAddresses::Get(role);
    if (address.empty()) {
        foundation::Log::Warning("No scene registered for " + std::string(role.role));
        return;
    }
    const auto& show = DataManager::Services().showPopupScene;
    if (!show) {
        foundation::Log::Warning("No scene manager to open " + address);
        return;
    }
    show(address, std::move(parameters));
}

void Track(std::string_view event, const DataServices::TrackingParameters& parameters) {
    if (const auto& track = DataManager::Services().track) {
        track(event, parameters);
    }
}

// A missing list on either side counts as different, which also keeps the dereferences below
// valid. Order matters: the same items in another order differ.
bool SameCosmetics(const UserData::CosmeticList& a, const UserData::CosmeticList& b) {
    if (!a || !b || a->size() != b->size()) {
        return false;
    }
    for (std::size_t i = 0; i < a->size(); ++i) {
        if (!((*a)[i] == (*b)[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Both parts receive a reference to a record still under construction; UserSubscriptions only
// stores it.
UserData::UserData()
    : _inventory(std::make_unique<InventoryData>(*this)),
      _subscriptions(std::make_unique<UserSubscriptions>(*this)) {}

UserData::~UserData() {
    Destroy();
}

// The action captures this, so it must be cleared before the record dies; the destructor does that
// through Destroy.
void UserData::Initialize(platform::engine::Component& host) {
    _host = &host;
    foundation::ExtensionMethods::DelayActionWithId(
        host, PublisherId, [this] { TriggerUpdate(); }, PublishInterval, -1, false);
}

// The host may be gone before the record, hence the check. Clearing the reference makes a second
// call, such as the destructor's, do nothing.
void UserData::Destroy() {
    if (auto* host = _host.Get()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*host, PublisherId);
    }
    _host = nullptr;
}

void UserData::TriggerUpdate() {
    if (!_isDirty) {
        return;
    }
    Updated.Raise(*this);
    _isDirty = false;
}

// Leaves the real wallet, device id, highroller flag and equipped cosmetics as they are, since the
// block's values are not copied into them here.
void UserData::Set(const network::UserResponseData& user) {
    if (user.Id.empty()) {
        throw std::runtime_error("Malformed SessionResponse.User");
    }
    _id = user.Id;
    _userName = user.Name;
    _email = user.Email;
    _newsletterOptIn = user.Newsletter == 1;
    _isMaxLevel = user.MaxLevel;
    _geoCountry = user.GeoCountry;
    // The Unix seconds are wrapped unshifted and labelled UTC, so 86400 reads as 2 January 1970,
    // 00:00 UTC.
    _created = {std::chrono::local_seconds(std::chrono::seconds(user.Created)),
                foundation::DateTimeKind::Utc};
    // An absent date is stored as 0, which PurgeDate() reads as none.
    _purgeDateTimestamp = user.PurgeDate.value_or(0);
    _isFacebookConnected = user.IsFbUser;
    _isSsoUser = user.IsSsoUser;
    _isPayUser = user.IsPayUser;
    _freshDeskRecoveryId = user.FreshDeskRecoveryId;
    _gender = user.Gender;
    _casino = user.Casino;
    _affiliate = user.Affiliate;
    _coBrand = user.CoBrand;
    _userGroup = user.UserGroup;
    _payments = user.Payments;
    _paymentsSum = user.PaymentsSum;
    _supportBlock = user.SupportBlock;
    _splitTests = user.SplitTests;
    _localeLong = user.Locale;

    // These two setters can raise events in the middle of the update. Listeners see the new id and
    // name, but still the earlier wallet, level progress and status. The name has to be stored
    // before SetLevel, which sends it with the tracking event.
    SetAvatar(user.Avatar);
    SetLevel(user.Level);

    _levelProgress = user.LevelProgress;
    _walletChips = user.Wallet.Chips;
    _walletJoker = user.RudevavJoker;

    // Cleared first, so a block without a level-up leaves no cards from an earlier one. Cards with
    // the slugs "chips" and "spins" leave only "spins".
    _levelRewardCards.clear();
    if (user.LevelUp) {
        for (const auto& card : user.LevelUp->Cards) {
            if (card.slug != "chips") {
                _levelRewardCards.push_back(card);
            }
        }
    }

    _status = StatusFrom(user.Status);
    Dirty();

    // Comes last, when the record is complete, and runs for each block that carries a purge date.
    if (user.PurgeDate) {
        ShowPopup(scenes::FeatureAddresses::DeleteAccount,
                  foundation::SceneParameter("revisit", true));
    }
}

void UserData::SetInventory(const network::InventoryResponseData& inventory) {
    _inventory->Set(inventory);
}

void UserData::SetDailyChipsBonus(std::int32_t amount, std::int32_t nextBook) {
    network::DailyShopBonusResponse::ShopBonusData bonus;
    bonus.Amount = amount;
    bonus.NextBook = nextBook;
    _dailyShopChipsBonus.Set(bonus);
    Dirty();
}

void UserData::SetDailyShopBonus(const network::DailyShopBonusResponse::ShopBonusData& chips,
                                 const network::DailyShopBonusResponse::ShopBonusData& jokers,
                                 const network::DailyShopBonusResponse::ShopBonusData& spins) {
    _dailyShopChipsBonus.Set(chips);
    _dailyShopJokersBonus.Set(jokers);
    _dailyShopSpinsBonus.Set(spins);
    Dirty();
}

void UserData::SetChipsSubscription(std::optional<SubscriptionData> data) {
    _subscriptions->SetChipsSubscription(std::move(data));
}

void UserData::SetJokersSubscription(std::optional<SubscriptionData> data) {
    _subscriptions->SetJokersSubscription(std::move(data));
}

void UserData::UpdateUsername(const std::string& userName) {
    if (userName == _userName) {
        return;
    }
    _userName = userName;
    Dirty();
}

// With 5 jokers needed, a wallet of 5 returns false and one of 4 asks for the popup and returns
// true.
bool UserData::TryJokerBailout(std::int32_t jokersNeeded,
                               std::function<void()> okButtonClickedCallback) {
    if (_walletJoker >= jokersNeeded) {
        return false;
    }
    ShowPopup(scenes::FeatureAddresses::JokerBailout,
              foundation::SceneParameter("callback", std::move(okButtonClickedCallback)));
    return true;
}

void UserData::SetLocaleLong(std::string localeLong) {
    _localeLong = std::move(localeLong);
    Dirty();
}

void UserData::SetAvatar(const std::string& avatar) {
    if (avatar == _avatar) {
        return;
    }
    _avatar = avatar;
    AvatarChanged.Raise(*this);
    Dirty();
}

void UserData::SetEquippedCosmetics(CosmeticList cosmetics) {
    if (SameCosmetics(cosmetics, _equippedCosmetics)) {
        return;
    }
    // Stored before the event, so a listener reading EquippedCosmetics() gets the new list.
    _equippedCosmetics = std::move(cosmetics);
    CosmeticChanged.Raise(*this);
}

void UserData::SetWalletChips(std::int64_t chips) {
    _walletChips = chips;
    Dirty();
}

void UserData::SetWalletJoker(std::int32_t jokers) {
    _walletJoker = jokers;
    Dirty();
}

void UserData::SetWalletReal(std::int32_t real) {
    _walletReal = real;
    Dirty();
}

// The new level is stored before listeners and the reload run, so setting the same level again
// from there is no further change. The level starts at 0, so a first block with level 7 counts as
// a change too.
void UserData::SetLevel(std::int32_t level) {
    const std::int32_t previous = _level;
    _level = level;
    if (level != previous) {
        Track("LevelUp", {{"character", _userName}});
        Track("Level", {});
        LevelChanged.Raise();
        if (const auto& reload = DataManager::Services().reloadSession) {
            reload(false);
        }
    }
    Dirty();
}

void UserData::SetLevelProgress(float progress) {
    _levelProgress = progress;
    Dirty();
}

void UserData::SetIsMaxLevel(bool isMaxLevel) {
    _isMaxLevel = isMaxLevel;
    Dirty();
}

// Compares the end of the address with the placeholder domain, case-sensitively. With a
// 20-character address and a 12-character domain, the comparison starts at index 8. The size check
// keeps that subtraction from wrapping for shorter addresses. Without a configured domain, any
// non-empty address counts as real.
bool UserData::HasRealEmail() const {
    if (_email.empty()) {
        return false;
    }
    const std::string domain = DummyEmailDomain();
    return domain.empty() || _email.size() < domain.size() ||
           _email.compare(_email.size() - domain.size(), domain.size(), domain) != 0;
}

std::optional<foundation::DateTime> UserData::PurgeDate() const {
    if (_purgeDateTimestamp == 0) {
        return std::nullopt;
    }
    return foundation::UnixTime::ToDateTime(_purgeDateTimestamp);
}

// A missing or non-string setting gives an empty string, which HasRealEmail treats as no
// placeholder domain.
std::string UserData::DummyEmailDomain() {
    const auto value = Configuration::BuildSettings::Current().Document()["dummyEmailDomain"];
    return value.IsString() ? value.AsString() : std::string();
}

}  // namespace core::data::Data
