#pragma once
// The mega flash win records of the backend (namespace features::lobby::MegaFlashWin): the
// answer that "flash-wins/event/get", "flash-wins/event/unlock/slot" and
// "flash-wins/event/unlock/bundle" all give, and the enumerations the requests send.
//
//   {"data": {"Status": 0, "AvailableSlots": {"lightning-bolt": {"Day": {"Joker": 3},
//     "Week": {"Joker": 10}}}, "UnlockedSlots": [{"Slug": "lightning-bolt", "UnlockPeriod":
//     "day", "started": 1700000000000, "expired": 1700086400000}], "BundleCosts": {"Joker": 25},
//     "HasBundle": false, "started": 1700000000, "expired": 1700604800}}
//
// Keys match without regard to letter case. The event's "started" and "expired" are Unix
// seconds, an unlocked slot's Unix milliseconds. AvailableSlots keeps the answer's order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/EnumTraits.h"

namespace features::lobby::MegaFlashWin {

// Running: the player can interact; Closed: closed by the operators; Expired: over.
enum class EventStatus { Running = 0, Closed = 1, Expired = 2 };
// Sent as their names in lower case; the client always pays with jokers.
enum class PaymentType { Chips = 0, Joker = 1 };
enum class UnlockPeriod { Day = 0, Week = 1 };

}  // namespace features::lobby::MegaFlashWin

template <>
struct platform::engine::EnumTraits<features::lobby::MegaFlashWin::PaymentType> {
    using enum features::lobby::MegaFlashWin::PaymentType;
    static constexpr std::array<EnumEntry<features::lobby::MegaFlashWin::PaymentType>, 2> entries{
        {{Chips, "Chips"}, {Joker, "Joker"}}};
};

template <>
struct platform::engine::EnumTraits<features::lobby::MegaFlashWin::UnlockPeriod> {
    using enum features::lobby::MegaFlashWin::UnlockPeriod;
    static constexpr std::array<EnumEntry<features::lobby::MegaFlashWin::UnlockPeriod>, 2> entries{
        {{Day, "Day"}, {Week, "Week"}}};
};

namespace features::lobby::MegaFlashWin {

struct Costs {
    std::int32_t Joker = 0;

    static void Map(foundation::json::Mapper<Costs>& m);
};

struct FlashWinSlotBuyOptions {
    Costs Day;
    Costs Week;

    static void Map(foundation::json::Mapper<FlashWinSlotBuyOptions>& m);
};

struct UnlockedSlot {
    std::string Slug;
    std::string UnlockPeriod;
    std::int64_t Started = 0;
    std::int64_t Expired = 0;

    static void Map(foundation::json::Mapper<UnlockedSlot>& m);
};

using SlotOffers = std::vector<std::pair<std::string, FlashWinSlotBuyOptions>>;

struct EventData {
    EventStatus Status = EventStatus::Running;
    SlotOffers AvailableSlots;
    std::optional<std::vector<UnlockedSlot>> UnlockedSlots;
    std::optional<Costs> BundleCosts;
    bool HasBundle = false;    // not read
    std::int32_t Started = 0;  // not read
    std::int32_t Expired = 0;

    static void Map(foundation::json::Mapper<EventData>& m);
};

struct EventResponse : core::network::BaseResponse {
    std::optional<EventData> Data;

    static void Map(foundation::json::Mapper<EventResponse>& m);
};

}  // namespace features::lobby::MegaFlashWin
