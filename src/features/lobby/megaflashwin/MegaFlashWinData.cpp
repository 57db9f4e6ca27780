/*
 * Binds the backend's JSON answer to the event records, one mapping per record, nested from the
 * response through the event's data down to the joker costs. It converts nothing: times and prices
 * reach Event::ApplyAnswer as they were sent.
 */
#include "features/lobby/megaflashwin/MegaFlashWinData.h"

namespace features::lobby::MegaFlashWin {

void Costs::Map(foundation::json::Mapper<Costs>& m) {
    m.Field("Joker", &Costs::Joker);
}

void FlashWinSlotBuyOptions::Map(foundation::json::Mapper<FlashWinSlotBuyOptions>& m) {
    m.Field("Day", &FlashWinSlotBuyOptions::Day);
    m.Field("Week", &FlashWinSlotBuyOptions::Week);
}

void UnlockedSlot::Map(foundation::json::Mapper<UnlockedSlot>& m) {
    m.Field("Slug", &UnlockedSlot::Slug);
    m.Field("UnlockPeriod", &UnlockedSlot::UnlockPeriod);
    // Times here are milliseconds, and a value such as 1700000000000 doesn't fit 32 bits, hence
    // the 64-bit fields.
    m.Field("Started", &UnlockedSlot::Started).Key("started");
    m.Field("Expired", &UnlockedSlot::Expired).Key("expired");
}

void EventData::Map(foundation::json::Mapper<EventData>& m) {
    m.Field("Status", &EventData::Status);
    m.Field("AvailableSlots", &EventData::AvailableSlots);
    // Bound to an optional, like BundleCosts, so that Event::ApplyAnswer can tell a missing key
    // from an empty list or a zero price.
    m.Field("UnlockedSlots", &EventData::UnlockedSlots);
    m.Field("BundleCosts", &EventData::BundleCosts);
    m.Field("HasBundle", &EventData::HasBundle);
    m.Field("Started", &EventData::Started).Key("started");
    m.Field("Expired", &EventData::Expired).Key("expired");
}

void EventResponse::Map(foundation::json::Mapper<EventResponse>& m) {
    m.Field("Data", &EventResponse::Data);
}

}  // namespace features::lobby::MegaFlashWin
