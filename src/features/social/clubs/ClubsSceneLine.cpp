/*
 * Polls the open clubs scene on each update and writes its view name only when it differs from the
 * last one.
 */
#include "features/social/clubs/ClubsSceneLine.h"

#include <string>

#include "features/social/clubs/ClubsScene.h"

namespace features::social::Clubs {

void ClubsSceneLine::Update() {
    const auto* scene = ClubsScene::Current();
    const std::string view = scene ? scene->ShownViewName() : std::string();
    if (view.empty()) {
        // Forgetting the last line makes a reopened overlay report its view again.
        _last.Clear();
        return;
    }
    if (const std::string line = "Clubs: " + view; _last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::social::Clubs
