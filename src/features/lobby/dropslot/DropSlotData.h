#pragma once
// The drop slot records of the backend (namespace features::lobby::DropSlot): one drop, and the
// answer of "drop-slot/get/all" and "drop-slot/collectables/get".
//
//   {"id": "d-7", "status": 0, "bet_size": "5000", "slot_slug": "golden-sevens",
//    "reward": {"type": "chips", "amount": "250000"}}
//   {"data": {"DropSlots": [<drop>, ...], "EventSlots": ["golden-sevens", ...]}}
//
// Keys match without regard to letter case; "bet_size" and "slot_slug" are the wire names of
// BetSize and SlotSlug. A status reads from its number (0, 1) or its name ("Collectable",
// "Collected", any case); any other value is reported and the drop stays Collectable. A drop
// without "reward" has none (the popup then collects at once).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/internal/Ascii.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::DropSlot {

enum class DropStatus { Collectable = 0, Collected = 1 };

const char* StatusName(DropStatus status);

}  // namespace features::lobby::DropSlot

template <>
struct foundation::json::Codec<features::lobby::DropSlot::DropStatus> {
    using DropStatus = features::lobby::DropSlot::DropStatus;
    static DropStatus Read(const Value& v, ReadContext& c) {
        if (v.IsString()) {
            for (const DropStatus status : {DropStatus::Collectable, DropStatus::Collected}) {
                if (::foundation::internal::EqualsIgnoreCase(
                        v.AsString(), features::lobby::DropSlot::StatusName(status))) {
                    return status;
                }
            }
        }
        const std::int64_t number = Codec<std::int64_t>::Read(v, c);
        if (number != 0 && number != 1) {
            throw TypeError("unknown drop status " + std::to_string(number));
        }
        return static_cast<DropStatus>(number);
    }
    static Value Write(DropStatus v) { return Value(static_cast<std::int64_t>(v)); }
};

namespace features::lobby::DropSlot {

inline const char* StatusName(DropStatus status) {
    return status == DropStatus::Collected ? "Collected" : "Collectable";
}

struct DropData {
    std::string Id;
    DropStatus Status = DropStatus::Collectable;
    std::string BetSize;
    std::string SlotSlug;
    std::optional<core::data::SerializedReward> Reward;

    static void Map(foundation::json::Mapper<DropData>& m);
};

struct ResponseData {
    std::optional<std::vector<DropData>> DropSlots;
    std::vector<std::string> EventSlots;

    static void Map(foundation::json::Mapper<ResponseData>& m);
};

struct DropsResponse : core::network::BaseResponse {
    std::optional<ResponseData> Data;

    static void Map(foundation::json::Mapper<DropsResponse>& m);
};

struct CollectResponse : core::network::BaseResponse {
    std::optional<DropData> Data;

    static void Map(foundation::json::Mapper<CollectResponse>& m);
};

}  // namespace features::lobby::DropSlot
