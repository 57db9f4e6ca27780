/*
 * Ties the envelope's members to their lower-case JSON keys and picks the error that counts.
 */
#include "core/network/transport/MapiResponse.h"

namespace core::network {

// The pointer refers into this envelope, so it must not outlive it or a change to its errors. With
// codes 6 and 9 listed, 6 is returned.
const MapiResponse::ErrorData* MapiResponse::FirstError() const {
    if (!Errors.empty()) {
        return &Errors.front();
    }
    return Error ? &*Error : nullptr;
}

}  // namespace core::network

namespace core::network {

void MapiResponse::ErrorData::Map(foundation::json::Mapper<ErrorData>& m) {
    m.Field("Code", &ErrorData::Code).Key("code");
    m.Field("Message", &ErrorData::Message).Key("message");
}

void MapiResponse::Map(foundation::json::Mapper<MapiResponse>& m) {
    m.Field("StatusCode", &MapiResponse::StatusCode).Key("status");
    m.Field("R", &MapiResponse::R).Key("r");
    m.Field("Errors", &MapiResponse::Errors).Key("errors");
    m.Field("Error", &MapiResponse::Error).Key("error");
}

}  // namespace core::network
