/*
 * Joins the types with a waiting reward into one text line and writes it only when it differs from
 * the last one.
 */
#include "features/social/halloffame/HallOfFameLine.h"

#include <string>

#include "features/social/halloffame/HallOfFameFeature.h"

namespace features::social::HallOfFame {

void HallOfFameLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->Status()) {
        _last.Clear();
        return;
    }
    std::string waiting;
    for (const auto& status : *feature->Status()) {
        if (status.HasOpenReward) {
            // The separator goes before each type but the first: winnings and clubs give
            // "winnings, clubs".
            waiting += (waiting.empty() ? "" : ", ") + status.Type;
        }
    }
    const std::string line = waiting.empty() ? "Hall of fame: no rewards waiting"
                                             : "Hall of fame: rewards waiting: " + waiting;
    if (_last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::social::HallOfFame
