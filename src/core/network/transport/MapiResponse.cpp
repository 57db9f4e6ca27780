#include "core/network/transport/MapiResponse.h"

namespace core::network {

const MapiResponse::ErrorData* MapiResponse::FirstError() const {
    if (!Errors.empty()) {
        return &Errors.front();
    }
    return Error ? &*Error : nullptr;
}

}  // namespace core::network
