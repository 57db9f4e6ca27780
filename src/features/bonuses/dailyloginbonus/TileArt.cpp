/*
 * Builds sprite addresses from a day number; backgrounds share one picture up to day 6, while
 * reward icons and locked tiles have one per day.
 */
#include "features/bonuses/dailyloginbonus/TileArt.h"

namespace features::bonuses::DailyLoginBonus::TileArt {

namespace {

constexpr int LastPlainDay = 6;

// Day 6 leaves "tile_missed" as it is; days 7 and 9 both give "tile_missed_day7".
std::string ByDay(const char* address, int day) {
    return std::string(address) + (day > LastPlainDay ? "_day7" : "");
}

}  // namespace

std::string Missed(int day) {
    return ByDay("dailyloginbonus/sprites/tile_missed", day);
}

std::string Unlocked(int day) {
    return ByDay("dailyloginbonus/sprites/tile_unlocked", day);
}

std::string Collected(int day) {
    return ByDay("dailyloginbonus/sprites/tile_default", day);
}

// The number is not capped: day 9 gives "reward_day9".
std::string RewardIcon(int day) {
    return "dailyloginbonus/sprites/reward_day" + std::to_string(day);
}

std::string Locked(int day) {
    return "dailyloginbonus/sprites/tile_locked_day" + std::to_string(day);
}

}  // namespace features::bonuses::DailyLoginBonus::TileArt
