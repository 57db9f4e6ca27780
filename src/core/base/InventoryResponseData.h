#pragma once
// InventoryResponseData: the player's inventory as the heartbeat's user block and the main
// socket's inventory push carry it.
//
//   {"active": {"slot-race": {...}, "boosters": [{...}, {...}]}, "available": {"coins": 3}}
//
// Each map goes from a category to one item object, an array of item objects or a plain value;
// the user data turns them into items. Both maps keep the document's order and exist (empty)
// when their key is absent. A member that cannot be read is left empty without an error line:
// a malformed inventory never fails the answer or the push that carries it. Only a value that
// is not an object at all fails the read (json::TypeError).

#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct InventoryResponseData {
    using Entries = std::vector<std::pair<std::string, foundation::json::Value>>;

    Entries Active;
    Entries Available;

    static void Map(foundation::json::Mapper<InventoryResponseData>& m);
};

}  // namespace core::network
