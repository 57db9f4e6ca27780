/*
 * Maps the drop slot's JSON to its structs, with the two response types wrapping their payload in
 * Data.
 */
#include "features/lobby/dropslot/DropSlotData.h"

namespace features::lobby::DropSlot {

// The Key strings are the names in the JSON, so a member can be renamed freely as long as its key
// stays.
void DropData::Map(foundation::json::Mapper<DropData>& m) {
    m.Field("Id", &DropData::Id).Key("id");
    m.Field("Status", &DropData::Status).Key("status");
    m.Field("BetSize", &DropData::BetSize).Key("bet_size");
    m.Field("SlotSlug", &DropData::SlotSlug).Key("slot_slug");
    m.Field("Reward", &DropData::Reward).Key("reward");
}

void ResponseData::Map(foundation::json::Mapper<ResponseData>& m) {
    m.Field("DropSlots", &ResponseData::DropSlots);
    m.Field("EventSlots", &ResponseData::EventSlots);
}

void DropsResponse::Map(foundation::json::Mapper<DropsResponse>& m) {
    m.Field("Data", &DropsResponse::Data);
}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>& m) {
    m.Field("Data", &CollectResponse::Data);
}

}  // namespace features::lobby::DropSlot
