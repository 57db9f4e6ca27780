#pragma once
// TileArt: the first daily login bonus tiles' picture addresses by day number (namespace
// features::bonuses::DailyLoginBonus): day 7 and later use the day-7 backgrounds.

#include <string>

namespace features::bonuses::DailyLoginBonus::TileArt {

std::string Missed(int day);
std::string Unlocked(int day);
std::string Collected(int day);
// "dailyloginbonus/sprites/reward_day<n>" and "dailyloginbonus/sprites/tile_locked_day<n>".
std::string RewardIcon(int day);
std::string Locked(int day);

}  // namespace features::bonuses::DailyLoginBonus::TileArt
