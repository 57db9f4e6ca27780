/*
 * Builds a one-line summary of the open feature bar and writes it when it differs from the last
 * one. Each Update finds the bar again from the running scene, so no pointer to it is kept between
 * calls.
 */
#include "features/lobby/featurebar/FeatureBarLine.h"

#include <string>
#include <vector>

#include "core/scenes/SceneHelper.h"
#include "features/lobby/featurebar/FeatureBarScene.h"
#include "features/lobby/featurebar/FeatureTeaserList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"
#include "ui/player/TeaserName.h"
#include "ui/teasers/TeaserHolder.h"

namespace features::lobby {

using ui::player::Append;
using ui::player::RunningScene;
using ui::player::TeaserName;

void FeatureBarLine::Update() {
    auto* scene = RunningScene(core::scenes::SceneHelper::FeatureBarSceneAddress);
    const auto bars = scene ? scene->FindComponents<features::lobby::FeatureBarScene>(true)
                            : std::vector<features::lobby::FeatureBarScene*>{};
    if (bars.empty()) {
        // With the last line forgotten, a bar that is opened again writes its line even when its
        // teasers have not changed.
        _lastBar.Clear();
        return;
    }
    const auto& bar = *bars.front();
    std::string names;
    if (const auto* grid = bar.teaserList.Get()) {
        for (const auto* holder : grid->SortedHolders()) {
            Append(names, TeaserName(*holder), ", ");
        }
    }
    std::string line = "Feature bar: " + (names.empty() ? std::string("no teasers") : names);
    // ActiveSelf reads the switch that UpdateLayout of the bar sets, so the suffix follows the
    // layout in use.
    if (const auto* big = bar.bigTeaser.Get(); big && big->ActiveSelf()) {
        line += " | big teaser";
    }
    // The text is moved away here, which is why the next line reads it back through Last().
    if (_lastBar.Changed(std::move(line))) {
        WriteLine(_lastBar.Last());
    }
}

}  // namespace features::lobby
