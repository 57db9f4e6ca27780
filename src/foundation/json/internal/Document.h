#pragma once
// The bridge between json::Value and nlohmann's tree. For the few sources that work on the
// JSON library directly (and for the slow parse path).

#include <nlohmann/json.hpp>

#include "foundation/json/JsonValue.h"

namespace foundation::json::internal {

// A copy of the value as nlohmann's ordered tree.
nlohmann::ordered_json ToJson(const Value& value);
// A value holding a copy of the tree.
Value FromJson(const nlohmann::ordered_json& json);

}  // namespace foundation::json::internal
