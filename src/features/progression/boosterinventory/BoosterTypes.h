/*
 * Gives compile-time names to the type strings that tell boosters apart. The views point at string
 * literals, so they stay valid for the whole program and can be stored freely.
 */
#pragma once
// BoosterTypes: the booster type keys shared with the backend; other features find the booster
// that concerns them by one of these keys (namespace features::progression::BoosterInventoryV2).

#include <string_view>

namespace features::progression::BoosterInventoryV2::BoosterTypes {

inline constexpr std::string_view XpBooster = "xp-booster";
// Compare whole keys: this one contains the text of RudevavBooster, so a substring search for
// "rudevav-booster" would match both.
inline constexpr std::string_view PjpBooster = "personal-rudevav-booster";
inline constexpr std::string_view SpincupBooster = "spincup-booster";
// The constant's name is shorter than its key, so search for the string as well when tracing a
// key. PlusCalendarBooster is a separate key.
inline constexpr std::string_view DbcBooster = "daily-bonus-calendar-booster";
inline constexpr std::string_view PlusCalendarBooster = "plus-calendar-booster";
inline constexpr std::string_view Bingo2Booster = "bingo2-booster";
inline constexpr std::string_view StadiumBuddiesBooster = "stadium-buddies-booster";
inline constexpr std::string_view ClubsChallengeBooster = "clubs-challenge-booster";
inline constexpr std::string_view RudevavBooster = "rudevav-booster";
inline constexpr std::string_view SymbolsBooster = "symbols-booster";
inline constexpr std::string_view PiggyBankBooster = "piggy-bank-booster";
inline constexpr std::string_view ClubsLevelBooster = "clubs-level-booster";
inline constexpr std::string_view SpinomenalBooster = "spinomenal-booster";
inline constexpr std::string_view CardWorldsBooster = "card-worlds-booster";
inline constexpr std::string_view GamomatBooster = "gamomat-booster";
inline constexpr std::string_view FishNChipsBooster = "fish-n-chips-booster";

}  // namespace features::progression::BoosterInventoryV2::BoosterTypes
