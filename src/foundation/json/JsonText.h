#pragma once
// Texts of a json::Value besides its Dump.
//
//   std::string block = json::DumpEmptyArraysAsObjects(event["settings"]);  // [] -> {}

#include <string>

#include "foundation/json/JsonValue.h"

namespace foundation::json {

// The compact text (as Dump writes it) with every empty array written as an empty object:
// some senders write an empty map as "[]". A "[]" inside a text stays as it is.
std::string DumpEmptyArraysAsObjects(const Value& value);

}  // namespace foundation::json
