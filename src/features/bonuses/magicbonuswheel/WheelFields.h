#pragma once
// ReadWheelFields: the 20 field amounts of a heartbeat's wheel block, read by hand from the
// answer's "magicwheelBonus"."allFields" (namespace features::bonuses::MagicBonusWheel). Only
// the keys "1".."20" are read, each into its place; a missing or non-number one, or a number
// that is no whole 64-bit one, leaves 0 and counts as missing; every entry under another key
// counts as left off.
//
//   const auto fields = ReadWheelFields(heartbeat.ObjectResponse());
//   if (!fields.found) Log::Warning("no allFields");
//
// Rules: any thread; pure; never throws.

#include <array>
#include <cstddef>
#include <cstdint>

namespace foundation::json {
class Value;
}

namespace features::bonuses::MagicBonusWheel {

struct WheelFields {
    static constexpr std::size_t Count = 20;

    std::array<std::int64_t, Count> amounts{};
    // "allFields" is an object.
    bool found = false;
    // Keys "1".."20" without a number.
    std::size_t missing = 0;
    // Entries under other keys.
    std::size_t leftOff = 0;
};

WheelFields ReadWheelFields(const foundation::json::Value& answer);

}  // namespace features::bonuses::MagicBonusWheel
