#pragma once
// MessagePackJson: one MessagePack value as the project's JSON value. The digging game's
// socket pushes its maps this way (DinoDiggerService).
//
//   json::Value map = DinoDigger::MessagePackJson::Decode(attachment);   // throws on bad bytes
//
// Maps become objects, arrays arrays, strings strings, integers and floats numbers, nil null.
// What JSON cannot hold is refused: map keys that are not strings, binary and ext values,
// unsigned integers past the signed 64-bit range, non-finite floats, text that is not UTF-8,
// nesting deeper than MaxDepth, bytes left after the value. A refusal throws MessagePackJson::Error
// with the reason; the msgpack headers stay inside the one source.
//
// Rules: pure; any thread.

#include <stdexcept>
#include <string_view>

#include "foundation/json/JsonValue.h"

namespace features::minigames::DinoDigger::MessagePackJson {

inline constexpr int MaxDepth = 64;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

foundation::json::Value Decode(std::string_view bytes);

}  // namespace features::minigames::DinoDigger::MessagePackJson
