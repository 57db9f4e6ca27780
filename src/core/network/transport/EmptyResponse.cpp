/*
 * Registers no fields, so no key of the answer is mapped.
 */
#include "core/network/transport/EmptyResponse.h"

namespace core::network {

void EmptyResponse::Map(foundation::json::Mapper<EmptyResponse>&) {}

}  // namespace core::network
