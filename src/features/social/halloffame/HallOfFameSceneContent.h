#pragma once
// The hall of fame's overlay "halloffame/scenes/halloffame scene" and its collect popup
// "halloffame/scenes/collect scene", built in code.
//
//   HallOfFame::RegisterHallOfFameSceneContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::social::HallOfFame {

void RegisterHallOfFameSceneContent(const std::vector<std::string>& skinLabels);
// The row templates: players, clubs (with the member count) and multipliers.
void BuildRankingRow(platform::engine::Object& root);
void BuildClubsRankingRow(platform::engine::Object& root);
void BuildMultipliersRankingRow(platform::engine::Object& root);
void BuildRewardHeader(platform::engine::Object& root);
void BuildRowSpacer(platform::engine::Object& root);

}  // namespace features::social::HallOfFame
