#pragma once
// FortunaParser: the task chest's push "unknown_user_treasureHunt" (namespace
// features::collection::VovedaroChest). Its payload object is a ChestResponse whose top-level
// User.Chest refills the feature's chest.
//
//   {"s": "unknown", "target": "user", "type": "treasureHunt",
//    "payload": {"user": {"chest": {"id": 7, "progress": 66.6, "tasks": [...]}}}}
//
// A payload that is no object, or holds no chest, changes nothing (warning).

#include "foundation/json/JsonValue.h"

namespace features::collection::VovedaroChest {

class Feature;

class FortunaParser {
public:
    static void ParseMessage(Feature& feature, const foundation::json::Value& message);
};

}  // namespace features::collection::VovedaroChest
