/*
 * Turns what the spin bot's screens currently show into text lines, by polling on Update instead
 * of subscribing. The teaser line takes its progress from the first live teaser with a visible bar
 * and its winnings from the data controller's status; the summary line takes its text from the
 * open summary scene. Both keep their own last text, so an unchanged screen writes nothing.
 */
#include "features/lobby/spinbot/SpinBotLine.h"

#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/spinbot/FeatureTeaser.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotSummaryScene.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "ui/ProgressBar.h"
#include "ui/player/FirstInScenes.h"
#include "ui/player/RunningScene.h"

namespace features::lobby::SpinBot {

using ui::player::FirstInScenes;
using ui::player::RunningScene;

namespace {

namespace SpinBot = features::lobby::SpinBot;

// The progress text the teaser's bar shows; empty when it shows none.
std::string ShownProgress(const SpinBot::FeatureTeaser& teaser) {
    const auto* bar = teaser.GetProgressBar();
    return bar && bar->GetObject().ActiveInHierarchy() ? bar->ProgressText() : std::string();
}

// The progress text of the first spin-bot teaser that shows its bar; empty without one.
std::string TeaserProgress() {
    const auto* teaser =
        FirstInScenes(SpinBot::FeatureTeaser::Live(),
                      [](const SpinBot::FeatureTeaser& t) { return !ShownProgress(t).empty(); });
    return teaser ? ShownProgress(*teaser) : std::string();
}

// Falls back to 0 while the feature, its data controller or a status is missing, so a teaser line
// can still be written.
std::int64_t ChipsWon() {
    const auto* feature = SpinBot::Feature::Instance();
    const auto* controller = feature ? feature->DataController() : nullptr;
    return controller && controller->Status() ? controller->Status()->ChipsWon : 0;
}

}  // namespace

void SpinBotLine::Update() {
    UpdateTeaser();
    UpdateSummary();
}

void SpinBotLine::UpdateTeaser() {
    const std::string progress = TeaserProgress();
    if (progress.empty()) {
        // Forgetting the text lets the same progress count as new once a teaser shows it again.
        _lastProgress.Clear();
        return;
    }
    // Only the progress text is compared: a change of the chips alone writes no line.
    if (_lastProgress.Changed(progress)) {
        WriteLine("Spin bot: " + progress + " spins | won " +
                  platform::ui::RichText::Strip(
                      core::l10n::CoreExtensionMethods::ToChipString(ChipsWon())));
    }
}

void SpinBotLine::UpdateSummary() {
    auto* scene = RunningScene(SpinBot::Feature::SummarySceneAddress);
    const auto summaries = scene ? scene->FindComponents<SpinBot::SpinBotSummaryScene>(true)
                                 : std::vector<SpinBot::SpinBotSummaryScene*>{};
    if (summaries.empty()) {
        _lastSummary.Clear();
        return;
    }
    const std::string summary = summaries.front()->Summary();
    // An open scene whose summary is still empty writes nothing and keeps the last text.
    if (!summary.empty() && _lastSummary.Changed(summary)) {
        WriteLine("Spin bot summary: " + _lastSummary.Last());
    }
}

}  // namespace features::lobby::SpinBot
