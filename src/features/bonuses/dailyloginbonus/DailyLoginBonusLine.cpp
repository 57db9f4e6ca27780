/*
 * Builds a one-line text of the bonus state and writes it when it differs from the last one
 * written. Update runs the checks, hands the data to Describe and lets _last filter out repeats.
 */
#include "features/bonuses/dailyloginbonus/DailyLoginBonusLine.h"

#include <string>

#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/MainLayer.h"
#include "ui/player/RunningScene.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

std::string Describe(const DataResponse& data) {
    std::string text = "Daily bonus v1: day " + std::to_string(data.CurrentDay) + " | ";
    std::string collectable;
    std::size_t position = 0;
    for (const auto& [day, reward] : data.Rewards.Entries) {
        // Counts entries from 1 in stored order, apart from their day key. The first collectable
        // entry wins: if the second and third both qualify, the text says "collectable 2".
        ++position;
        if (reward.IsCollectable() && collectable.empty()) {
            collectable = "collectable " + std::to_string(position);
        }
    }
    text += collectable.empty() ? std::string("nothing collectable") : collectable;
    if (data.DayMissed) {
        text += " | missed " + std::to_string(data.CurrentDay);
        if (data.JokerUnlockCosts) {
            text += ", unlock " + std::to_string(*data.JokerUnlockCosts) + " jokers";
        }
    }
    for (const auto& [day, extras] : data.SubscriptionRewards.Entries) {
        if (!extras.empty()) {
            text += " | subscriber day " + std::to_string(day);
        }
    }
    return data.BrokenChain ? text + " | broken chain" : text;
}

}  // namespace

void DailyLoginBonusLine::Update() {
    auto* feature = Feature::Instance();
    // The data check has to stay ahead of the dereference below. Clearing _last here lets an
    // unchanged line be written again at the next opening.
    if (!MainLayer::Current() || !ui::player::RunningScene(Feature::MainLayerAddress) || !feature ||
        !feature->Data()) {
        _last.Clear();
        return;
    }
    if (_last.Changed(Describe(*feature->Data()))) {
        WriteLine(_last.Last());
    }
}

}  // namespace features::bonuses::DailyLoginBonus
