/*
 * Turns the two inventory maps of a network response into flat lists of shared, constant items.
 * Set empties both lists and runs Convert over each map. Convert picks an item kind by JSON shape
 * and hands objects to AddObject, and every item ends in Add, which stores it and then raises
 * ItemAdded. The typed readers of the header look items up with Find.
 */
#include "core/data/InventoryData.h"

#include <limits>
#include <optional>
#include <utility>

#include "core/base/InventoryResponseData.h"
#include "core/data/UserData.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::data {
namespace {

namespace json = foundation::json;

// The object's "id" as a 32-bit number, or nullopt.
std::optional<std::int32_t> PlusId(const json::Value& object) {
    const json::Value id = object["id"];
    if (id.GetType() != json::Value::Type::Integer) {
        return std::nullopt;
    }
    const std::int64_t n = id.AsInt64();
    // The range is checked before the cast, because narrowing would change the number: 2147483648
    // gives nullopt here instead of turning into a negative id.
    if (n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(n);
}

}  // namespace

namespace internal {

void ThrowInventoryValueMismatch(std::string_view slug, const json::Value& value,
                                 std::string_view asked) {
    throw foundation::InvalidCastError("Inventory value of '" + std::string(slug) + "' is not a " +
                                       std::string(asked) + ": " + value.Dump());
}

}  // namespace internal

void InventoryData::Set(const network::InventoryResponseData& inventory) {
    // Both lists are emptied before either is filled, so a handler of ItemAdded that runs during
    // the Active pass sees an empty Available list, not the previous one.
    _active.clear();
    _available.clear();
    Convert(inventory.Active, _active);
    Convert(inventory.Available, _available);
    _owner.Dirty();
}

// Linear search in list order, so of several items with one key the first wins. The pointer is
// borrowed from the list and must not be kept across the next Set, which drops the list's items.
const Inventory::InventoryItem* InventoryData::Find(const std::vector<ItemPtr>& items,
                                                    std::string_view slug) {
    for (const auto& item : items) {
        if (item->Type == slug) {
            return item.get();
        }
    }
    return nullptr;
}

void InventoryData::Convert(const std::vector<std::pair<std::string, json::Value>>& entries,
                            std::vector<ItemPtr>& into) {
    for (const auto& [key, value] : entries) {
        if (value.IsObject()) {
            AddObject(into, key, value);
        } else if (value.IsArray()) {
            // With "boosters": [{...}, 5] the list gets two items, both of type "boosters": one
            // made from the object and a "value" item holding 5. An empty array adds nothing, and
            // an array inside the array stays whole as one "value" item.
            for (std::size_t i = 0; i < value.Size(); ++i) {
                const json::Value element = value.At(i);
                if (element.IsObject()) {
                    AddObject(into, key, element);
                } else {
                    Add(into, std::make_shared<Inventory::InventoryItem>(key, element, "value"));
                }
            }
        } else {
            Add(into, std::make_shared<Inventory::InventoryItem>(key, value, "value"));
        }
    }
}

void InventoryData::AddObject(std::vector<ItemPtr>& into, const std::string& key,
                              const json::Value& object) {
    const json::Value category = object["category"];
    // Text is taken with AsString because a dumped string would carry its quotes and never equal
    // "plus". Any other kind is dumped only to get something comparable: a category of 7 becomes
    // "7" and ends as "unknown".
    const std::string name = category.IsNull()     ? std::string()
                             : category.IsString() ? category.AsString()
                                                   : category.Dump();
    if (name == "plus") {
        if (const auto id = PlusId(object)) {
            Add(into, std::make_shared<InventoryPlusItem>(key, object, *id));
        } else {
            Add(into, std::make_shared<Inventory::InventoryItem>(key, object, "value"));
        }
        return;
    }
    if (name != "league2-leaderboard") {
        foundation::Log::Print("Received Unknown inventory item type: " + key + " " + object.Dump(),
                               foundation::LogChannel::Inventory);
    }
    Add(into, std::make_shared<Inventory::InventoryItem>(key, object, "unknown"));
}

void InventoryData::Add(std::vector<ItemPtr>& into, ItemPtr item) {
    // The list gets a copy of the pointer, so the item is already listed when handlers run, and
    // the local pointer keeps it alive until Raise returns even if a handler empties the list.
    into.push_back(item);
    ItemAdded.Raise(*item);
}

}  // namespace core::data
