/*
 * Builds two status texts, one from the feature's teaser values and theme, one from the reward
 * screen of the open main scene, and writes each only when its LastLine reports a change. It only
 * reads the feature and the scene. The two texts are tracked apart, so a crack doesn't repeat the
 * teaser text.
 */
#include "features/shop/piggybank/PiggybankLine.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "features/shop/piggybank/PiggybankScene.h"
#include "features/shop/piggybank/RewardScreen.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "ui/player/RunningScene.h"

namespace features::shop::Piggybank {

namespace {

// Whole values print without decimals, others with one: 40.0 gives "40", 33.333 gives "33.3".
// Rounding comes after the whole-number test, so 39.96 gives "40.0".
std::string Percent(float progress) {
    if (std::floor(progress) == progress) {
        return std::to_string(static_cast<int>(progress));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(progress));
    return text;
}

}  // namespace

void PiggybankLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const FeatureData& data = feature->Data();
    if (feature->HasData()) {
        const std::string text = "Piggy bank: stage " + std::to_string(data.FeatureTeaserStage) +
                                 " " + Percent(data.FeatureTeaserProgress) + "% | theme " +
                                 feature->CurrentTheme().Key;
        if (_teaser.Changed(text)) {
            WriteLine(text);
        }
    }
    auto* scene = ui::player::RunningScene(feature->DefaultScenePath());
    const auto scenes =
        scene ? scene->FindComponents<PiggybankScene>(true) : std::vector<PiggybankScene*>{};
    const auto* main = scenes.empty() ? nullptr : scenes.front();
    const auto* reward = main ? main->rewardScreen.Get() : nullptr;
    // The scene keeps its reward stage once set, so the screen must also be active. Clearing the
    // memory here lets a later crack with the same stage and reward be written again.
    if (!reward || main->RewardStage() == 0 || !reward->GetObject().ActiveInHierarchy()) {
        _cracked.Clear();
        return;
    }
    const std::string text = "Piggy bank: cracked stage " + std::to_string(main->RewardStage()) +
                             " | " +
                             platform::ui::RichText::Strip(
                                 core::l10n::CoreExtensionMethods::ToChipString(reward->Shown())) +
                             " Chips";
    if (_cracked.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::shop::Piggybank
