/*
 * Writes the summary of the open hall of fame as a player line, only when the text differs from
 * the last one written.
 */
#include "features/social/halloffame/HallOfFameSceneLine.h"

#include <string>

#include "features/social/halloffame/HallOfFameMainScene.h"

namespace features::social::HallOfFame {

void HallOfFameSceneLine::Update() {
    const auto* scene = MainScene::Current();
    const std::string shown = scene ? scene->ShownSummary() : std::string();
    if (shown.empty()) {
        // A closed scene forgets the last line, so reopening on the same rows writes it again; an
        // open scene that is still waiting keeps it.
        if (!scene) {
            _last.Clear();
        }
        return;
    }
    if (const std::string line = "Hall of fame: " + shown; _last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::social::HallOfFame
