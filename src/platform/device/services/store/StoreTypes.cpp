#include "platform/device/services/store/StoreTypes.h"

namespace platform::device {

std::string_view StoreKindName(StoreKind kind) {
    return platform::engine::EnumName(kind).value_or("Unknown");
}

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    return platform::engine::EnumName(reason).value_or("Unknown");
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    return platform::engine::EnumName(reason).value_or("Unknown");
}

}  // namespace platform::device
