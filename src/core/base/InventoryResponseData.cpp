/*
 * Maps both inventory parts with error logging suppressed on each, so a malformed part stays
 * quiet.
 */
#include "core/base/InventoryResponseData.h"

namespace core::network {

void InventoryResponseData::Map(foundation::json::Mapper<InventoryResponseData>& m) {
    m.Field("Active", &InventoryResponseData::Active).SuppressErrorLogging();
    m.Field("Available", &InventoryResponseData::Available).SuppressErrorLogging();
}

}  // namespace core::network
