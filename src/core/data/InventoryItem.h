#pragma once
// Inventory::InventoryItem: one entry of the player's inventory as the user data lists it: the
// key under which the backend listed it ("slot-race", "boosters" ...), its raw JSON value and
// its category. InventoryPlusItem is an item of the category "plus" with its id.
//
// Categories: "plus" (an object whose "category" is "plus"), "unknown" (any other object) and
// "value" (a plain value: a number, a text, a boolean or null).
//
// Rules: plain values, main thread only.

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/json/JsonValue.h"

namespace core::data {

namespace Inventory {

struct InventoryItem {
    InventoryItem(std::string type, foundation::json::Value value, std::string category)
        : Type(std::move(type)), Value(std::move(value)), Category(std::move(category)) {}
    virtual ~InventoryItem() = default;

    std::string Type;
    foundation::json::Value Value;  // an object, or a scalar as read (integers 64-bit)
    std::string Category;
};

}  // namespace Inventory

struct InventoryPlusItem : Inventory::InventoryItem {
    InventoryPlusItem(std::string type, foundation::json::Value value, std::int32_t id)
        : InventoryItem(std::move(type), std::move(value), "plus"), Id(id) {}

    std::int32_t Id;  // the object's "id"
};

}  // namespace core::data
