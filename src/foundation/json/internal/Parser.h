#pragma once
// The text-to-tree parser behind json::Value::Parse. For JsonValue.cpp and its tests only.
//
// A well-formed document goes through simdjson (validation and number conversion at SIMD
// speed) and is copied into the value's arena in one walk. Anything simdjson refuses goes to
// nlohmann's own parser instead, so that what is accepted, the numbers it keeps (integers past
// 64 bits become doubles) and the error messages stay nlohmann's. Both paths refuse nesting
// deeper than kMaxDepth and keep duplicate keys as nlohmann does: the first key's place, the
// last key's value.

#include <nlohmann/json.hpp>
#include <string_view>

#include "foundation/json/JsonValue.h"

namespace foundation::json::internal {

// json::ParseError for text that is no JSON or nests too deep.
Value ParseValue(std::string_view text);

// nlohmann's parser alone, with the same depth limit: the fallback, and the reference the
// tests compare the fast path against.
nlohmann::ordered_json ParseTreeSlow(std::string_view text);

// The text size up to which the parser keeps its buffers between parses.
std::size_t RetainedParserCapacity();

}  // namespace foundation::json::internal
