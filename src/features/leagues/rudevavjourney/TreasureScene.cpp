/*
 * Runs the scene in which the collected stars fly into a chest and the final reward is collected.
 * Initialize sets the texts and hides the opening parts, OpenTreasure starts the timed routine
 * once, and the routine ends by letting ScreenClicked through. That click collects the reward and
 * closes the scene. The displayed star count is a private copy that runs down during the
 * animation, while the feature's own count is only read.
 */
#include "features/leagues/rudevavjourney/TreasureScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/leagues/rudevavjourney/MapScroller.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

namespace {

std::string TreasureSceneFraction(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

void TreasureScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const auto* feature = Feature::Instance();
    const int collected = feature ? feature->StarsCollected() : 0;
    _starsTotal = feature ? feature->StarsTotal() : 0;
    // Without a feature both counts are 0 and would match, so the feature is required too and the
    // missing-stars part is shown.
    const bool complete = feature && _starsTotal == collected;
    ui::SetShown(journeyComplete, complete);
    ui::SetShown(missingStars, !complete);
    if (auto* scroller = mapScroller.Get()) {
        scroller->scrollTime = static_cast<double>(timeToFillChest);
    }
    _tmpCollected = collected;
    if (auto* text = starProgress.Get()) {
        text->SetSuffix(" " + TreasureSceneFraction(collected, _starsTotal));
    }
    if (auto* text = starsGathered.Get()) {
        text->SetText(TreasureSceneFraction(collected, _starsTotal));
    }
    ui::SetShown(openSequence, false);
    ui::SetShown(tapToCollect, false);
    ui::SetShown(chestOpen, false);
}

void TreasureScene::OpenTreasure() {
    // A second call must not start another routine, which would run the star count down twice.
    if (_opened) {
        return;
    }
    _opened = true;
    ui::SetShown(missingStars, false);
    ui::SetShown(journeyComplete, false);
    ui::SetShown(openSequence, true);
    StartRoutine(OpenRoutine());
}

platform::engine::Routine TreasureScene::OpenRoutine() {
    const auto* feature = Feature::Instance();
    const int stars = feature ? feature->StarsCollected() : 0;
    const double fill = static_cast<double>(timeToFillChest);
    // In-quad: star i of n flies at fill * sqrt(i / n), so they come faster towards the end.
    double elapsed = 0;
    for (int i = 1; i <= stars; ++i) {
        // The cast keeps the division from being a whole-number one, which would give 0 for every
        // star but the last. With 4 stars and a fill time of 2 seconds the stars come at 1.0,
        // 1.41, 1.73 and 2.0.
        const double at = fill * std::sqrt(static_cast<double>(i) / stars);
        // The wait is relative, so the time already spent is taken off: in that example 1.0, then
        // 0.41, 0.32 and 0.27 seconds.
        co_await platform::engine::WaitForSeconds{at - elapsed};
        elapsed = at;
        SpawnStar();
    }
    // After at least one star, elapsed equals fill and the difference is -0.5, which the max turns
    // into no wait. Without stars this waits until half a second before the fill time ends.
    co_await platform::engine::WaitForSeconds{std::max(0.0, fill - 0.5 - elapsed)};
    Play("epic_hit");
    co_await platform::engine::WaitForSeconds{0.5};
    if (auto* text = starsGathered.Get()) {
        text->GetObject().SetActive(false);
    }
    co_await platform::engine::WaitForSeconds{0.8};
    co_await platform::engine::WaitForSeconds{0.25};
    ui::SetShown(chestClose, false);
    ui::SetShown(chestOpen, true);
    for (const auto* track : {"impact", "firework", "treasure"}) {
        Play(track);
    }
    co_await platform::engine::WaitForSeconds{0.5};
    co_await platform::engine::WaitForSeconds{0.5};
    ui::SetShown(tapToCollect, true);
    // Set only after the chest is open, so earlier clicks are ignored and can't cut the sequence
    // short.
    _readyToCollect = true;
    // Looked up again, because the feature read at the start may be gone after the waits.
    const auto* live = Feature::Instance();
    const auto* node = live ? live->FinalNode() : nullptr;
    if (auto* spawner = rewardSpawner.Get(); spawner && node) {
        spawner->SpawnRewards(node->Rewards());
    }
}

// Counts the shown number down as stars leave: with 3 of 8 collected, the text goes 2/8, 1/8, 0/8.
void TreasureScene::SpawnStar() {
    ++_starsSpawned;
    --_tmpCollected;
    if (auto* text = starsGathered.Get()) {
        text->SetText(TreasureSceneFraction(_tmpCollected, _starsTotal));
    }
    Play("kling");
}

void TreasureScene::Play(std::string_view track) {
    if (auto* box = jukebox.Get()) {
        box->PlayTrack(track);
    }
}

void TreasureScene::ScreenClicked() {
    if (!_readyToCollect) {
        return;
    }
    // Cleared before collecting, so a further click before the scene has closed doesn't collect
    // again.
    _readyToCollect = false;
    if (auto* feature = Feature::Instance()) {
        feature->CollectFinalReward();
    }
    CloseScene();
}

}  // namespace features::leagues::RudevavJourney
