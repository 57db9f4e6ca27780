#pragma once
// The log channels of the live competition events, each also the tag of its event's
// competition service ("[event_slotrace] Command send: ..."). The group's shared registration
// registers them; the duel's "event_duel" is its own folder's.

#include <string_view>

namespace features::competitions {

inline constexpr std::string_view SlotRaceLogChannel = "event_slotrace";
inline constexpr std::string_view SpinCupLogChannel = "event_spincup";
inline constexpr std::string_view DerbyLogChannel = "event_derby";
inline constexpr std::string_view DiamondBashLogChannel = "event_diamond_bash";

}  // namespace features::competitions
