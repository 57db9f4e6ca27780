/*
 * Fills the placeholders of the two localized lines on opening. The headline needs the feature for
 * its level and gets no replacement without it; the second line depends only on a constant.
 */
#include "features/leagues/league/LockedScene.h"

#include <string>

#include "features/leagues/league/LeagueFeature.h"
#include "ui/LocalizedText.h"

namespace features::leagues::League {

void LockedScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const auto* feature = Feature::Instance();
    if (auto* text = headline.Get(); text && feature) {
        text->AddReplacement("level", std::to_string(feature->ActivateLevel()));
    }
    if (auto* text = secondLine.Get()) {
        text->AddReplacement("amount", std::to_string(DivisionPlayers));
    }
}

}  // namespace features::leagues::League
