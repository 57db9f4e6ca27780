#pragma once
// RichSpoilsParser: the push "suite_user_brastow" (namespace features::minigames::RichSpoils).
// Its "payload" object is the whole game record.
//
//   {"s": "suite", "target": "user", "type": "brastow", "payload": {"status": "running", ...}}
//
// A message without a payload object, or one whose payload does not read, gives no record
// (one warning); members that do not map keep their defaults.

#include <optional>

#include "features/minigames/richspoils/RichSpoilsData.h"

namespace foundation::json {
class Value;
}

namespace features::minigames::RichSpoils {

class RichSpoilsParser {
public:
    static std::optional<DataResponse> Parse(const foundation::json::Value& message);
};

}  // namespace features::minigames::RichSpoils
