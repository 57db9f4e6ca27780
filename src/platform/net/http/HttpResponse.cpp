#include "platform/net/http/HttpResponse.h"

namespace platform::net {

std::string_view ResultName(HttpResult result) {
    switch (result) {
        case HttpResult::Finished:
            return "Finished";
        case HttpResult::TransportError:
            return "TransportError";
        case HttpResult::Aborted:
            return "Aborted";
        case HttpResult::ConnectTimeout:
            return "ConnectTimeout";
        case HttpResult::Timeout:
            return "Timeout";
    }
    return "TransportError";
}

}  // namespace platform::net
