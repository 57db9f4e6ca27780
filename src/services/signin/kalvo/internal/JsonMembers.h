#pragma once
// The strict member reads of the sign-on's answers: a member that is absent (or null) keeps
// its default, one of another type makes the whole answer unusable.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"

namespace services::signin::kalvo::internal {

// The text as a JSON object; nothing for any other text.
std::optional<foundation::json::Value> ParseObject(std::string_view text);
// False when the member is there but no text.
bool ReadText(const foundation::json::Value& object, std::string_view key, std::string& out);
// False when the member is there but no boolean.
bool ReadFlag(const foundation::json::Value& object, std::string_view key, bool& out);

}  // namespace services::signin::kalvo::internal
