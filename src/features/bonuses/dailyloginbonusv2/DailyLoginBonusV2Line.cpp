/*
 * Writes a one-line summary of the data an open main scene shows. Update builds the text from the
 * scene's data and writes it only when it differs from the last one, so it can be called
 * repeatedly without repeating a line.
 */
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Line.h"

#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "features/bonuses/dailyloginbonusv2/MainScene.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

std::string RewardText(const DailyReward& reward) {
    const auto shown = core::data::RewardHelper::ToReward(reward.Reward);
    // Only chips get the number formatter; other rewards show plain digits followed by their key.
    if (shown.Key() == "chips") {
        return platform::device::NumberFormatter::FormatInteger(
                   shown.Amount(), core::l10n::CoreExtensionMethods::EmptyNfi()) +
               " chips";
    }
    return std::to_string(shown.Amount()) + " " + shown.Key();
}

std::string Describe(const Data& data) {
    std::string text = "Daily bonus v2: day " + std::to_string(data.CurrentDay) + " | ";
    const DailyReward* collectable = nullptr;
    std::int32_t day = 0;
    // The loop does not stop at the first match, so the last collectable entry wins: with days 3
    // and 5 collectable in that order, the text names 5.
    for (const auto& [number, reward] : data.Rewards.Entries) {
        if (reward.Status == RewardStatus::Collectable) {
            collectable = &reward;
            day = number;
        }
    }
    text += collectable ? "collectable " + std::to_string(day) + ": " + RewardText(*collectable)
                        : std::string("nothing collectable");
    return text +
           (data.MultiplierPossible ? " | multiplier possible" : " | multiplier not reachable");
}

}  // namespace

void DailyLoginBonusV2Line::Update() {
    auto* scene = ui::player::RunningScene(Feature::MainSceneAddress);
    const auto mains = scene ? scene->FindComponents<MainScene>(true) : std::vector<MainScene*>{};
    if (mains.empty() || !mains.front()->Shown()) {
        // Forgetting the last text lets a reopened scene write its line again even if the data is
        // unchanged.
        _last.Clear();
        return;
    }
    if (_last.Changed(Describe(*mains.front()->Shown()))) {
        WriteLine(_last.Last());
    }
}

}  // namespace features::bonuses::DailyLoginBonusV2
