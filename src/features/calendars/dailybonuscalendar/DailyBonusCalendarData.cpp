/*
 * Binds the calendar answer's JSON to the structs of the state tree and derives door states, dates
 * and drawn symbols from the mapped values. Mapping starts at one of the two response types and
 * descends through the type of each bound member, so a nested struct's Map describes one level of
 * the JSON. The query methods are const and work on what the mapping left behind, so they belong
 * after it; on a default tree they see locked doors and an empty draw. The date calculation also
 * needs the current server time from DataManager.
 */
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/data/DataManager.h"

namespace features::calendars::DailyBonusCalendar {

namespace json = foundation::json;
using R = DataResponse;

// A door that is bought but no longer active still reads Purchased, because Bought is tested
// first. With both flags false, as in a default DayConfig, the result is Locked.
R::DayConfig::RewardState R::DayConfig::Status() const {
    if (Bought) {
        return RewardState::Purchased;
    }
    return Active ? RewardState::Open : RewardState::Locked;
}

// The order of tests is the reverse of Status(): with Active false and Bought true this gives
// Locked, where Status() would give Purchased for the door itself.
R::DayConfig::RewardState R::DayConfig::PlusRewardStatus() const {
    if (!PlusReward.Active) {
        return RewardState::Locked;
    }
    return PlusReward.Bought ? RewardState::Purchased : RewardState::Open;
}

// Looks at the door's plain reward and ignores the Plus reward. Reward is optional, so its
// presence is tested before Type is read; a door without one is not a ticket door. The comparison
// is case-sensitive.
bool R::DayConfig::IsTicketReward() const {
    return Reward && Reward->Type == "Raffle";
}

// Finds the door by its Day value instead of using CurrentDay as a position, so the order and
// numbering base of Rewards do not matter. If no door carries the current day the answer is false;
// if several do, the first one decides.
bool R::Calendar::IsCurrentDayCollected() const {
    const auto door = std::find_if(Rewards.begin(), Rewards.end(),
                                   [this](const DayConfig& d) { return d.Day == CurrentDay; });
    return door != Rewards.end() && door->Bought;
}

// The index is a day number on the same scale as CurrentDay, not a position in Rewards. With
// CurrentDay 5, index 8 gives three days ahead and index 3 two days back. The clock is read on
// each call, so the result keeps the present time of day and is not a midnight.
foundation::DateTime R::Calendar::GetCalendarDayDate(int index) const {
    foundation::DateTime date = core::data::DataManager::CurrentServerTime();
    // A chrono day is a fixed 24 hours, so the shift does not follow daylight saving changes.
    date.reading += std::chrono::days(index - CurrentDay);
    return date;
}

std::vector<int> R::Broadcast::Drawn() const {
    std::vector<int> symbols;
    // Output is tested before its list because it is optional; both cases return an empty vector,
    // which also keeps front() below from being called on an empty list.
    if (!Output || Output->Drawn.empty()) {
        return symbols;
    }
    // Each character yields exactly one entry, so positions survive: "4071" becomes 4, 0, 7, 1 and
    // "4-7" becomes 4, 0, 7.
    for (const char c : Output->Drawn.front()) {
        symbols.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return symbols;
}

// The plain reward's members first, then the bundle's parts.
void R::PlusSerializedReward::Map(json::Mapper<PlusSerializedReward>& m) {
    using P = PlusSerializedReward;
    // These members are inherited, so &P::Slug is a pointer to a member of SerializedReward.
    // Spelling out the value type lets it convert to a pointer to a member of
    // PlusSerializedReward, which template deduction would not do. The base's mapping is not
    // called here, so a field added to SerializedReward needs its own line in this list too.
    m.Field<std::string>("Slug", &P::Slug).SuppressErrorLogging();
    m.Field<std::string>("Extra", &P::Extra).SuppressErrorLogging();
    m.Field<std::string>("Multiplier", &P::Multiplier).SuppressErrorLogging();
    m.Field<std::int32_t>("Duration", &P::Duration).SuppressErrorLogging();
    m.Field<std::string>("Type", &P::Type).SuppressErrorLogging();
    // The type argument includes the optional, since a member pointer converts between base and
    // derived class but not between value types.
    m.Field<std::optional<core::data::RewardMetaData>>("Meta", &P::Meta).SuppressErrorLogging();
    m.Field<std::string>("Data", &P::Data).SuppressErrorLogging();
    m.Field<std::string>("Amount", &P::Amount).SuppressErrorLogging();
    m.Field<std::string>("AmountText", &P::AmountText).SuppressErrorLogging();
    m.Field<std::string>("SubType", &P::SubType).SuppressErrorLogging();
    m.Field<std::string>("Value", &P::Value).SuppressErrorLogging();
    m.Field<std::string>("InventoryItem", &P::InventoryItem).SuppressErrorLogging();
    m.Field<std::string>("Currency", &P::Currency).SuppressErrorLogging();
    m.Field<std::int32_t>("Lifetime", &P::Lifetime).SuppressErrorLogging();
    m.Field<std::int64_t>("Spins", &P::Spins).SuppressErrorLogging();
    m.Field<std::string>("Theme", &P::Theme).SuppressErrorLogging();
    m.Field<std::string>("Path", &P::Path).SuppressErrorLogging();
    // Declared in this struct itself, so its type can be deduced. The parts are plain
    // SerializedReward values, so a bundle cannot contain another bundle.
    m.Field("Rewards", &P::Rewards);
}

void R::PlusReward::Map(json::Mapper<PlusReward>& m) {
    m.Field("Active", &PlusReward::Active);
    m.Field("Bought", &PlusReward::Bought);
    m.Field("Reward", &PlusReward::Reward);
    m.Field("Title", &PlusReward::Title);
}

void R::DayConfig::Map(json::Mapper<DayConfig>& m) {
    m.Field("Active", &DayConfig::Active);
    m.Field("Bought", &DayConfig::Bought);
    m.Field("Reward", &DayConfig::Reward);
    // Held by value, not as an optional: while it keeps its defaults, Active is false and
    // PlusRewardStatus() returns Locked.
    m.Field("PlusReward", &DayConfig::PlusReward);
    m.Field("Day", &DayConfig::Day);
    m.Field("Milestone", &DayConfig::Milestone);
    m.Field("MilestoneMultiplier", &DayConfig::MilestoneMultiplier);
    m.Field("Prize", &DayConfig::Prize);
}

void R::Calendar::Map(json::Mapper<Calendar>& m) {
    m.Field("End", &Calendar::End);
    m.Field("Rewards", &Calendar::Rewards);
    m.Field("CurrentDay", &Calendar::CurrentDay);
}

void R::Collectables::Map(json::Mapper<Collectables>& m) {
    m.Field("Amount", &Collectables::Amount);
    m.Field("LevelProgress", &Collectables::LevelProgress);
}

void R::Secondary::Map(json::Mapper<Secondary>& m) {
    m.Field("StorageMaxAmount", &Secondary::StorageMaxAmount);
    m.Field("StorageExpansionAmount", &Secondary::StorageExpansionAmount);
    m.Field("AmountPerSecond", &Secondary::AmountPerSecond);
    m.Field("AmountPerHour", &Secondary::AmountPerHour);
    m.Field("Amount", &Secondary::Amount);
    m.Field("Progress", &Secondary::Progress);
    m.Field("CollectionBaseAt", &Secondary::CollectionBaseAt);
}

void R::JokerExchangeConfig::Map(json::Mapper<JokerExchangeConfig>& m) {
    m.Field("Joker", &JokerExchangeConfig::Joker);
    m.Field("Amount", &JokerExchangeConfig::Amount);
}

void R::Booster::Map(json::Mapper<Booster>& m) {
    m.Field("Name", &Booster::Name);
    m.Field("Jokers", &Booster::Jokers);
    m.Field("Spins", &Booster::Spins);
}

void R::ShopItem::Map(json::Mapper<ShopItem>& m) {
    m.Field("Slug", &ShopItem::Slug);
    m.Field("MobileUsdPrice", &ShopItem::MobileUsdPrice);
    m.Field("Details", &ShopItem::Details);
    m.Field("ChipsOnlyTotal", &ShopItem::ChipsOnlyTotal);
    m.Field("ChipsTotal", &ShopItem::ChipsTotal);
}

void R::Plus::Map(json::Mapper<Plus>& m) {
    m.Field("Bought", &Plus::Bought);
    m.Field("BoughtVariant", &Plus::BoughtVariant);
    m.Field("ShopItems", &Plus::ShopItems);
}

void R::RaffleOutput::Map(json::Mapper<RaffleOutput>& m) {
    m.Field("Drawn", &RaffleOutput::Drawn);
}

void R::Broadcast::Map(json::Mapper<Broadcast>& m) {
    m.Field("Slug", &Broadcast::Slug);
    m.Field("Status", &Broadcast::Status).Key("session_status");
    m.Field("Start", &Broadcast::Start);
    m.Field("End", &Broadcast::End);
    // Ignoring case does not bridge the underscore, so the wire key has to be spelled out.
    m.Field("StreamURL", &Broadcast::StreamURL).Key("stream_url");
    m.Field("Output", &Broadcast::Output);
}

void R::RaffleConfigPrize::Map(json::Mapper<RaffleConfigPrize>& m) {
    m.Field("Slug", &RaffleConfigPrize::Slug);
    m.Field("Amount", &RaffleConfigPrize::Amount);
    m.Field("AltChips", &RaffleConfigPrize::AltChips);
    m.Field("Title", &RaffleConfigPrize::Title);
}

void R::RaffleConfig::Map(json::Mapper<RaffleConfig>& m) {
    m.Field("Prize", &RaffleConfig::Prize);
    m.Field("Prizes", &RaffleConfig::Prizes);
}

void R::RaffleTicket::Map(json::Mapper<RaffleTicket>& m) {
    m.Field("Config", &RaffleTicket::Config);
    m.Field("Matches", &RaffleTicket::Matches);
    // The wire name suggests an object, but the value is read as a string, the slug.
    m.Field("BroadcastSlug", &RaffleTicket::BroadcastSlug).Key("broadcast");
}

void R::Winner::Map(json::Mapper<Winner>& m) {
    m.Field("AvatarData", &Winner::AvatarData);
}

void R::Effect::Map(json::Mapper<Effect>& m) {
    // Kept as a raw JSON value, so this mapping does not commit to one JSON type for it.
    m.Field("Type", &Effect::Type);
    m.Field("Amount", &Effect::Amount);
    m.Field("Multiplier", &Effect::Multiplier).Key("Multiplier");
    m.Field("Requirement", &Effect::Requirement);
}

void R::RequirementConfig::Map(json::Mapper<RequirementConfig>& m) {
    m.Field("Days", &RequirementConfig::Days);
    m.Field("TalentType", &RequirementConfig::TalentType).Key("talent");
    // A hyphen cannot appear in a C++ identifier, so hyphenated keys always need an explicit Key.
    m.Field("PlusMember", &RequirementConfig::PlusMember).Key("plus-member");
    m.Field("GoldMember", &RequirementConfig::GoldMember).Key("gold-member");
}

void R::Price::Map(json::Mapper<Price>& m) {
    m.Field("Type", &Price::Type);
    m.Field("Amount", &Price::Amount);
}

void R::TalentConfig::Map(json::Mapper<TalentConfig>& m) {
    m.Field("Requirement", &TalentConfig::Requirement);
    m.Field("Effect", &TalentConfig::Effect);
    m.Field("Price", &TalentConfig::Price);
}

// Repeats the three bindings of TalentConfig, which is not called from here; a new member there
// must be added in both places to reach Talent as well.
void R::Talent::Map(json::Mapper<Talent>& m) {
    m.Field<RequirementConfig>("Requirement", &Talent::Requirement);
    // Inside Talent the bare name Effect finds the inherited data member, so the type has to be
    // qualified; the same holds for Price.
    m.Field<DataResponse::Effect>("Effect", &Talent::Effect);
    m.Field<DataResponse::Price>("Price", &Talent::Price);
    m.Field("CurrentLevel", &Talent::CurrentLevel);
    m.Field("MaxLevel", &Talent::MaxLevel);
}

// Each group is a std::map with string keys, so iteration follows text order, where "10" comes
// before "2", and not the order of the JSON.
void R::TalentsUpgrade::Map(json::Mapper<TalentsUpgrade>& m) {
    m.Field("Production", &TalentsUpgrade::Production);
    m.Field("Storage", &TalentsUpgrade::Storage);
    m.Field("Collection", &TalentsUpgrade::Collection);
}

void R::UpgradeLevel::Map(json::Mapper<UpgradeLevel>& m) {
    m.Field("Current", &UpgradeLevel::Current);
    m.Field("Max", &UpgradeLevel::Max);
}

// Each level is optional, which keeps an absent entry distinct from one whose Current and Max are
// 0.
void R::TalentsUpgradeLevels::Map(json::Mapper<TalentsUpgradeLevels>& m) {
    m.Field("StorageExpansion", &TalentsUpgradeLevels::StorageExpansion);
    m.Field("ProductionExpansion", &TalentsUpgradeLevels::ProductionExpansion);
    m.Field("CollectionExpansion", &TalentsUpgradeLevels::CollectionExpansion);
}

void R::Talents::Map(json::Mapper<Talents>& m) {
    // The name occurs twice in a row on the wire: Data binds "talents" to this struct, and the
    // upgrades sit under a further "talents" inside it, beside the levels in "data".
    m.Field("Upgrades", &Talents::Upgrades).Key("talents");
    m.Field("CurrentLevels", &Talents::CurrentLevels).Key("data");
}

void R::Data::Map(json::Mapper<Data>& m) {
    m.Field("Secondary", &Data::Secondary);
    // The wire key is singular while the member is plural, so matching by name would miss it.
    m.Field("RaffleConfigs", &Data::RaffleConfigs).Key("raffleConfig");
    m.Field("Winners", &Data::Winners).Key("winners");
    m.Field("Raffles", &Data::Raffles);
    m.Field("Collectables", &Data::Collectables);
    m.Field("Calendar", &Data::Calendar);
    m.Field("JokerExchange", &Data::JokerExchange);
    m.Field("Boosters", &Data::Boosters);
    m.Field("Broadcasts", &Data::Broadcasts);
    m.Field("Plus", &Data::Plus);
    m.Field("Talents", &Data::Talents).Key("talents");
}

void R::DailyBonusCalendarData::Map(json::Mapper<DailyBonusCalendarData>& m) {
    m.Field("Data", &DailyBonusCalendarData::Data);
}

void DataResponse::Map(json::Mapper<DataResponse>& m) {
    // This member and the Data inside it are both optional, so a reader has two levels to check
    // before reaching the tree.
    m.Field("DailyBonusCalendar", &DataResponse::DailyBonusCalendar).Key("daily-bonus-calendar");
}

void BuyTalentUpgradeResponse::Root::Map(json::Mapper<Root>& m) {
    m.Field("Data", &Root::Data);
}

void BuyTalentUpgradeResponse::Map(json::Mapper<BuyTalentUpgradeResponse>& m) {
    // Same outer key as the full answer, but Data here is a single Talent instead of the whole
    // tree, so the two response types are not interchangeable.
    m.Field("DailyBonusCalendar", &BuyTalentUpgradeResponse::DailyBonusCalendar)
        .Key("daily-bonus-calendar");
}

}  // namespace features::calendars::DailyBonusCalendar
