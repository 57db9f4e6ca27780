#pragma once
// The document behind json::Value. For the few sources that work on the JSON library directly.

#include <nlohmann/json.hpp>

#include "foundation/json/JsonValue.h"

namespace foundation::json::internal {

struct Document {
    nlohmann::ordered_json root;

    static Value Wrap(nlohmann::ordered_json json);
    static const nlohmann::ordered_json& Node(const Value& value);
    // The value's tree: moved out when the value alone holds its document, else copied.
    static nlohmann::ordered_json Take(Value value);
};

}  // namespace foundation::json::internal
