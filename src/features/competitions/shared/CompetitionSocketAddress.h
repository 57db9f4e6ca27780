#pragma once
// The address a competition event's service connects to (namespace
// features::competitions::Competition2Shared): the text "socket" of the event configuration's
// output data, or its "socket_dev" when the build's API server is not the live one. A missing or
// non-text entry gives an empty address (the service then logs "Empty socket url" on connect).
//
//   auto service = std::make_unique<Service>(SocketAddress(ParseOutputData()), LogTag);
//
// Rules: main thread only (reads the running configuration; without one the live entry).

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::competitions::Competition2Shared {

std::string SocketAddress(const foundation::json::Value& outputData);

}  // namespace features::competitions::Competition2Shared
