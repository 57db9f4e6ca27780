#pragma once
// InventoryData: the player's inventory as lists of items, converted from the inventory that
// the heartbeat and the inventory push carry (network::InventoryResponseData).
//
//   user.Inventory().Set(response.Inventory);            // replaces both lists
//   auto flags = user.Inventory().GetAvailableAs<std::int64_t>("slot-race");
//   auto plus = user.Inventory().GetActiveAs<json::Value>("plus-pass");
//
// Conversion keeps the document's order. Each entry of a map becomes one item: an object as
// one item ("plus" when its "category" says so, else "unknown", logged on "inventory" unless
// it is "league2-leaderboard"), an array as one item per element under the entry's key, a
// plain value as a "value" item. Two cases fit none of these and are kept as "value" items,
// so that no data is lost: an array element that is not an object, and a "plus" object whose
// "id" is no 32-bit number. ItemAdded is raised for every item in the order of conversion;
// after both lists the owning user data is marked dirty.
//
// Typed reads: the value of the first item with that key, as T (bool, any integer type,
// float, double, std::string, json::Value, or a record read with the JSON mapping); T's empty
// value when there is no such item or its value is null. A value of another kind throws
// foundation::InvalidCastError (an integer also when it does not fit T).
//
// Rules: main thread only. Made by the user data it belongs to and never outlives it.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/InventoryItem.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Event.h"

namespace core::network {
struct InventoryResponseData;
}

namespace core::data {

namespace Data {
class UserData;
}

namespace internal {
[[noreturn]] void ThrowInventoryValueMismatch(std::string_view slug,
                                              const foundation::json::Value& value,
                                              std::string_view asked);
}

class InventoryData {
public:
    using ItemPtr = std::shared_ptr<const Inventory::InventoryItem>;

    explicit InventoryData(Data::UserData& owner) : _owner(owner) {}
    InventoryData(const InventoryData&) = delete;
    InventoryData& operator=(const InventoryData&) = delete;

    const std::vector<ItemPtr>& Active() const { return _active; }
    const std::vector<ItemPtr>& Available() const { return _available; }

    // Raised with every item added by Set, in order.
    platform::engine::Event<const Inventory::InventoryItem&> ItemAdded;

    // Replaces both lists with the converted maps (Active first), then marks the user data.
    void Set(const network::InventoryResponseData& inventory);

    template <class T>
    T GetActiveAs(std::string_view slug) const {
        return ValueAs<T>(Find(_active, slug), slug);
    }
    template <class T>
    T GetAvailableAs(std::string_view slug) const {
        return ValueAs<T>(Find(_available, slug), slug);
    }

private:
    static const Inventory::InventoryItem* Find(const std::vector<ItemPtr>& items,
                                                std::string_view slug);
    void Convert(const std::vector<std::pair<std::string, foundation::json::Value>>& entries,
                 std::vector<ItemPtr>& into);
    void Add(std::vector<ItemPtr>& into, ItemPtr item);
    void AddObject(std::vector<ItemPtr>& into, const std::string& key,
                   const foundation::json::Value& object);

    template <class T>
    static T ValueAs(const Inventory::InventoryItem* item, std::string_view slug) {
        namespace json = foundation::json;
        if (item == nullptr || item->Value.IsNull()) {
            return T{};
        }
        const json::Value& v = item->Value;
        if constexpr (std::is_same_v<T, json::Value>) {
            return v;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.IsBool()) {
                internal::ThrowInventoryValueMismatch(slug, v, "bool");
            }
            return v.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            if (v.GetType() != json::Value::Type::Integer) {
                internal::ThrowInventoryValueMismatch(slug, v, "integer");
            }
            const std::int64_t n = v.AsInt64();
            if constexpr (std::is_signed_v<T>) {
                if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) {
                    internal::ThrowInventoryValueMismatch(slug, v, "a smaller integer");
                }
            } else {
                if (n < 0 || static_cast<std::uint64_t>(n) > std::numeric_limits<T>::max()) {
                    internal::ThrowInventoryValueMismatch(slug, v, "a smaller integer");
                }
            }
            return static_cast<T>(n);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.IsNumber()) {
                internal::ThrowInventoryValueMismatch(slug, v, "number");
            }
            return static_cast<T>(v.AsDouble());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.IsString()) {
                internal::ThrowInventoryValueMismatch(slug, v, "text");
            }
            return v.AsString();
        } else {
            if (!v.IsObject()) {
                internal::ThrowInventoryValueMismatch(slug, v, "object");
            }
            return json::Read<T>(v, slug);
        }
    }

    Data::UserData& _owner;
    std::vector<ItemPtr> _active;
    std::vector<ItemPtr> _available;
};

}  // namespace core::data
