/*
 * Names a result, falling back to "TransportError" for values outside the table.
 */
#include "platform/net/http/HttpResponse.h"

namespace platform::net {

std::string_view ResultName(HttpResult result) {
    return platform::engine::EnumName(result).value_or("TransportError");
}

}  // namespace platform::net
