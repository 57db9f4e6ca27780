/*
 * Holds the tables by which the mapper fills the heartbeat's answer. The table of
 * HeartbeatResponse binds the top-level blocks, and the nested records bring their own tables for
 * what lies inside them. A key is spelled out where it differs from the member's name by more than
 * case. Events and Inventory are missing from the top table because HeartbeatRequest fills them
 * afterwards from the same document.
 */
#include "core/network/requests/session/HeartbeatResponse.h"

namespace core::network {

void HeartbeatResponse::EventPlusLayerData::Map(foundation::json::Mapper<EventPlusLayerData>& m) {
    m.Field("ShowOnStart", &EventPlusLayerData::ShowOnStart);
    m.Field("EventType", &EventPlusLayerData::EventType);
}

void HeartbeatResponse::HighrollerStatus::Map(foundation::json::Mapper<HighrollerStatus>& m) {
    m.Field("Active", &HighrollerStatus::Active);
    m.Field("Until", &HighrollerStatus::Until);
    m.Field("Points", &HighrollerStatus::Points);
    m.Field("RequiredPoints", &HighrollerStatus::RequiredPoints);
    m.Field("Percentage", &HighrollerStatus::Percentage);
    m.Field("CanSeeLayer", &HighrollerStatus::CanSeeLayer);
    m.Field("ShowInLobby", &HighrollerStatus::ShowInLobby);
    m.Field("ShowWelcome", &HighrollerStatus::ShowWelcome);
}

// Innermost of three levels: the update block holds the version upgrade, which holds this reward.
// The reward is optional in its parent, so "no reward" can be told from a reward of 0 chips.
void HeartbeatResponse::UpdateReminderStatus::VersionUpgradeStatus::UpgradeReward::Map(
    foundation::json::Mapper<UpgradeReward>& m) {
    m.Field("Chips", &UpgradeReward::Chips);
}

void HeartbeatResponse::UpdateReminderStatus::VersionUpgradeStatus::Map(
    foundation::json::Mapper<VersionUpgradeStatus>& m) {
    m.Field("Reward", &VersionUpgradeStatus::Reward);
    m.Field("Upgraded", &VersionUpgradeStatus::Upgraded);
}

void HeartbeatResponse::UpdateReminderStatus::Map(
    foundation::json::Mapper<UpdateReminderStatus>& m) {
    m.Field("CurrentVersion", &UpdateReminderStatus::CurrentVersion);
    m.Field("Force", &UpdateReminderStatus::Force);
    m.Field("VersionUpgrade", &UpdateReminderStatus::VersionUpgrade);
}

void HeartbeatResponse::Multiplier::Map(foundation::json::Mapper<Multiplier>& m) {
    m.Field("Value", &Multiplier::Value);
    // The member is private, so the table has to be a member of the class to bind it, and its
    // leading underscore is why the key is given. While _expire is 0, Active() is false whatever
    // Value says; a Value of 1.5 with an expiry an hour ahead is active, a Value of 1 is not.
    m.Field("Expire", &Multiplier::_expire).Key("expire");
    m.Field("HasChipsBoosterActive", &Multiplier::HasChipsBoosterActive);
}

void HeartbeatResponse::SubscriptionData::Map(foundation::json::Mapper<SubscriptionData>& m) {
    using S = SubscriptionData;
    m.Field("ShopItem", &S::ShopItem).Key("shop_item");
    m.Field("UserCurrency", &S::UserCurrency).Key("user_currency");
    m.Field("UserPrice", &S::UserPrice).Key("user_price");
    m.Field("PayInterval", &S::PayInterval).Key("pay_interval");
    // The words are swapped between member and key here and in the next line, so the key cannot be
    // derived from the member's name.
    m.Field("NextBook", &S::NextBook).Key("book_next");
    m.Field("ExpireBook", &S::ExpireBook).Key("book_expire");
    m.Field("BookingInterval", &S::BookingInterval).Key("booking_interval");
    m.Field("Status", &S::Status);
    m.Field("Type", &S::Type);
    m.Field("Platform", &S::Platform);
    // Read as an optional date, whereas NextBook and ExpireBook are plain Unix seconds that
    // default to 0.
    m.Field("Created", &S::Created);
}

void HeartbeatResponse::DblSubscription::Map(foundation::json::Mapper<DblSubscription>& m) {
    // These keys contain a hyphen, which no C++ member name can, so both must be given by hand.
    m.Field("Chips", &DblSubscription::Chips).Key("dlb-chips");
    m.Field("Jokers", &DblSubscription::Jokers).Key("dlb-joker");
}

void HeartbeatResponse::GoldenSlotData::Map(foundation::json::Mapper<GoldenSlotData>& m) {
    m.Field("GameSlug", &GoldenSlotData::GameSlug);
}

void HeartbeatResponse::XmasGiftData::Map(foundation::json::Mapper<XmasGiftData>& m) {
    m.Field("Booked", &XmasGiftData::Booked);
    m.Field("GoldenSlot", &XmasGiftData::GoldenSlot);
}

void HeartbeatResponse::AdvertisementConfig::Map(foundation::json::Mapper<AdvertisementConfig>& m) {
    m.Field("Interstitials", &AdvertisementConfig::Interstitials);
    m.Field("MagicWheelRefreshReduce", &AdvertisementConfig::MagicWheelRefreshReduce);
}

// Used for the values of the FeatureUnlockConfig map, and also read directly by HeartbeatRequest
// for each entry of "featureList" and "eventList". A change to these keys affects both ways.
void HeartbeatResponse::UnlockConfig::Map(foundation::json::Mapper<UnlockConfig>& m) {
    m.Field("UnlockLevel", &UnlockConfig::UnlockLevel);
    m.Field("FlagLevel", &UnlockConfig::FlagLevel);
}

void HeartbeatResponse::Map(foundation::json::Mapper<HeartbeatResponse>& m) {
    using H = HeartbeatResponse;
    m.Field("User", &H::User);
    m.Field("UserCosmetics", &H::UserCosmetics);
    m.Field("SocketConfigs", &H::SocketConfigs);
    // The one block in this table that is bound with error logging suppressed.
    m.Field("MagicWheelBonus", &H::MagicWheelBonus).SuppressErrorLogging();
    m.Field("DailyShopBonus", &H::DailyShopBonus);
    m.Field("RudevavV2", &H::RudevavV2);
    m.Field("EventPlusLayer", &H::EventPlusLayer);
    m.Field("Highroller", &H::Highroller);
    m.Field("SignUpReminder", &H::SignUpReminder);
    m.Field("Update", &H::Update);
    m.Field("PremiumData", &H::PremiumData);
    // The three sale multipliers share one record type but are separate blocks, each with its own
    // value and expiry, so one can be active while another is absent or has run out.
    m.Field("PaymentMulti", &H::PaymentMulti);
    m.Field("JokerMulti", &H::JokerMulti);
    m.Field("FreespinsMulti", &H::FreespinsMulti);
    m.Field("MatchThree", &H::MatchThree);
    m.Field("Subscriptions", &H::Subscriptions);
    m.Field("XmasGift", &H::XmasGift);
    // What is read here lasts only if the answer has no "featureList" object; otherwise
    // HeartbeatRequest clears the map and fills it again.
    m.Field("FeatureUnlockConfig", &H::FeatureUnlockConfig);
    m.Field("Advertisements", &H::Advertisements);
    m.Field("WelcomeZq2", &H::WelcomeZq2);
}

}  // namespace core::network
