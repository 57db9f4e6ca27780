#pragma once
// EventConfigResponseData: one timed event of the heartbeat's "events" list, as the timed
// events read their configuration from it.
//
//   {"slug": "race-week-12", "event_type": "slot-race", "sub_type": "daily", "order": 2,
//    "start": "1700000000", "end": 1700086400, "outputData": {...}, "settings": {...},
//    "mobileTeasers": {...}}
//
// The heartbeat builds it by hand (HeartbeatRequest): the three blocks are kept as their JSON
// texts, with every "[]" written as "{}". Two configurations are equal when everything but the
// slug is equal: a renamed event with the same configuration is the same event.

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct EventConfigResponseData {
    // What Start and End hold when the event's time cannot be read.
    static constexpr std::int32_t kUnreadableTime = std::numeric_limits<std::int32_t>::max();

    EventConfigResponseData() = default;
    EventConfigResponseData(std::string slug, std::string eventType)
        : Slug(std::move(slug)), EventType(std::move(eventType)) {}

    std::string Slug;
    std::string EventType;  // "event_type"
    std::string SubType;    // "sub_type"
    std::int64_t Order = 1;
    std::int32_t Start = kUnreadableTime;  // Unix seconds
    std::int32_t End = kUnreadableTime;    // Unix seconds
    std::string OutputDataAsJson;
    std::string SettingsDataAsJson;
    std::string TeaserDataAsJson;

    std::string Id() const { return EventType + SubType; }

    friend bool operator==(const EventConfigResponseData& a, const EventConfigResponseData& b) {
        return a.TeaserDataAsJson == b.TeaserDataAsJson &&
               a.OutputDataAsJson == b.OutputDataAsJson &&
               a.SettingsDataAsJson == b.SettingsDataAsJson && a.Start == b.Start &&
               a.End == b.End && a.EventType == b.EventType && a.SubType == b.SubType &&
               a.Order == b.Order;
    }

    static void Map(foundation::json::Mapper<EventConfigResponseData>& m);
};

}  // namespace core::network
