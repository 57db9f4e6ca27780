/*
 * Maps the shared reward record and its presentation data, with error logging suppressed on every
 * field. The same mapping serves reading and writing, and Clone relies on both.
 */
#include "core/base/SerializedReward.h"

namespace core::data {

// Multiplier is a number here, whereas the reward's own Multiplier is text.
void RewardMetaData::Map(foundation::json::Mapper<RewardMetaData>& m) {
    m.Field("Multiplier", &RewardMetaData::Multiplier).SuppressErrorLogging();
    m.Field("AmountText", &RewardMetaData::AmountText).SuppressErrorLogging();
    m.Field("MaxMultiplier", &RewardMetaData::MaxMultiplier).SuppressErrorLogging();
}

// Every member must be listed here: Clone writes the record and reads it back, so an unlisted
// member would come back with its default value. A new field also needs SuppressErrorLogging to
// keep the record's reading quiet.
void SerializedReward::Map(foundation::json::Mapper<SerializedReward>& m) {
    m.Field("Slug", &SerializedReward::Slug).SuppressErrorLogging();
    m.Field("Extra", &SerializedReward::Extra).SuppressErrorLogging();
    m.Field("Multiplier", &SerializedReward::Multiplier).SuppressErrorLogging();
    m.Field("Duration", &SerializedReward::Duration).SuppressErrorLogging();
    m.Field("Type", &SerializedReward::Type).SuppressErrorLogging();
    m.Field("Meta", &SerializedReward::Meta).SuppressErrorLogging();
    m.Field("Data", &SerializedReward::Data).SuppressErrorLogging();
    // Kept as text, as in "5000", so code that calculates with it has to convert it first.
    m.Field("Amount", &SerializedReward::Amount).SuppressErrorLogging();
    m.Field("AmountText", &SerializedReward::AmountText).SuppressErrorLogging();
    m.Field("SubType", &SerializedReward::SubType).SuppressErrorLogging();
    m.Field("Value", &SerializedReward::Value).SuppressErrorLogging();
    m.Field("InventoryItem", &SerializedReward::InventoryItem).SuppressErrorLogging();
    m.Field("Currency", &SerializedReward::Currency).SuppressErrorLogging();
    m.Field("Lifetime", &SerializedReward::Lifetime).SuppressErrorLogging();
    m.Field("Spins", &SerializedReward::Spins).SuppressErrorLogging();
    m.Field("Theme", &SerializedReward::Theme).SuppressErrorLogging();
    m.Field("Path", &SerializedReward::Path).SuppressErrorLogging();
}

}  // namespace core::data
