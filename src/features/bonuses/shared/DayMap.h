#pragma once
// DayMap<T>: a JSON object keyed by day number ({"1": ..., "2": ...}) read in document order
// (namespace features::bonuses), as both daily login bonuses send their calendars.
//
//   struct Data { DayMap<Reward> Rewards; ... m.Field("Rewards", &Data::Rewards); };
//   for (const auto& [day, reward] : data.Rewards.Entries) { ... }
//
// Reading: null reads as empty; a key that is no whole 32-bit number fails the whole member
// (it stays empty), so no entry ever stands under a day it does not name. An entry whose value
// cannot be read fails the member the same way.

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonMapping.h"

namespace features::bonuses {

template <class T>
struct DayMap {
    std::vector<std::pair<std::int32_t, T>> Entries;

    bool Empty() const { return Entries.empty(); }
    // The entry of that day, or null.
    const T* Find(std::int32_t day) const {
        for (const auto& [number, value] : Entries) {
            if (number == day) {
                return &value;
            }
        }
        return nullptr;
    }
};

}  // namespace features::bonuses

namespace foundation::json {

template <class T>
struct Codec<features::bonuses::DayMap<T>> {
    static features::bonuses::DayMap<T> Read(const Value& v, ReadContext& c) {
        features::bonuses::DayMap<T> map;
        if (v.IsNull()) {
            return map;
        }
        internal::RequireObject(v);
        v.ForEachMember([&](const std::string& key, const Value& item) {
            std::int32_t day = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), day);
            if (error != std::errc() || end != key.data() + key.size()) {
                throw TypeError("day " + key + " is no whole number");
            }
            map.Entries.emplace_back(day, Codec<T>::Read(item, c));
        });
        return map;
    }
    static Value Write(const features::bonuses::DayMap<T>& map) {
        Value object = Value::Object();
        for (const auto& [day, item] : map.Entries) {
            object.Set(std::to_string(day), Codec<T>::Write(item));
        }
        return object;
    }
};

}  // namespace foundation::json
