/*
 * Binds the golden-slot records to their JSON keys, so the answers of the three requests and the
 * socket push can be read straight into the structs. Each Map is a list of bindings without
 * checks; deciding what an absent or zero value means is left to the feature.
 */
#include "features/lobby/goldenslot/GoldenSlotData.h"

namespace features::lobby::GoldenSlot {

void GoldenSlotData::Map(foundation::json::Mapper<GoldenSlotData>& m) {
    m.Field("Started", &GoldenSlotData::Started).Key("started");
    m.Field("Expired", &GoldenSlotData::Expired).Key("expired");
}

void FreeUnlockItem::Map(foundation::json::Mapper<FreeUnlockItem>& m) {
    m.Field("DurationDays", &FreeUnlockItem::DurationDays);
}

void GetResponseData::Map(foundation::json::Mapper<GetResponseData>& m) {
    m.Field("Slots", &GetResponseData::Slots);
    m.Field("Amount", &GetResponseData::Amount);
    m.Field("UnlockedDays", &GetResponseData::UnlockedDays);
    m.Field("MobilePriceId", &GetResponseData::MobilePriceId);
    m.Field("FreeUnlockItemAmount", &GetResponseData::FreeUnlockItemAmount);
    m.Field("CurrentFreeUnlockItem", &GetResponseData::CurrentFreeUnlockItem);
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("Data", &GetResponse::Data);
}

void BuyResponse::BuyData::Map(foundation::json::Mapper<BuyData>& m) {
    m.Field("ShoppingCartId", &BuyData::ShoppingCartId);
}

void BuyResponse::Map(foundation::json::Mapper<BuyResponse>& m) {
    // Data is optional, so BuyGoldenSlotAsync can tell an answer without a cart from a usable one
    // and stop before the store.
    m.Field("Data", &BuyResponse::Data);
}

// Binds nothing: UnlockGoldenSlotAsync only needs to know that an answer came.
void UnlockFreeResponse::Map(foundation::json::Mapper<UnlockFreeResponse>&) {}

void GoldenSlotSocketData::Map(foundation::json::Mapper<GoldenSlotSocketData>& m) {
    m.Field("booked", &GoldenSlotSocketData::booked);
}

}  // namespace features::lobby::GoldenSlot
