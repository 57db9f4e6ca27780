/*
 * Shows one stage of an achievement as number, title, progress text, fill and finish mark.
 * InitData stores the whole state and then redraws everything from it, so a row can be given
 * another stage by calling it again. Each widget reference is tested on its own, and a template
 * without one of them still fills the rest.
 */
#include "features/profile/achievements/AchievementStageInfoIcon.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/Image.h"
#include "ui/LocalizedText.h"

namespace features::profile::Achievements {

namespace {

std::string Short(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true);
}

}  // namespace

void AchievementStageInfoIcon::InitData(const StageConfig& stageConfig, float progressPercent,
                                        std::int64_t progressTotal, StageState state,
                                        std::string achievementSlug, std::string gameSlug) {
    _stageConfig = stageConfig;
    _currentProgressPercent = progressPercent;
    _currentProgressTotal = progressTotal;
    _currentStage = state;
    _achievementSlug = std::move(achievementSlug);
    _gameSlug = std::move(gameSlug);
    UpdateView();
}

void AchievementStageInfoIcon::UpdateView() {
    // The config is empty until the first InitData, and without it there is no goal or number to
    // draw.
    if (!_stageConfig) {
        return;
    }
    const auto goal = _stageConfig->Goal;
    if (auto* number = stageNumberText.Get()) {
        number->SetText(std::to_string(_stageConfig->Stage));
    }
    if (auto* title = stageTitleText.Get()) {
        title->SetTranslationSlug(AchievementTextKey(_achievementSlug, "stage"));
    }
    if (auto* finish = finishImag.Get()) {
        finish->SetEnabled(_currentStage == StageState::Done);
    }
    std::string progress;
    double fill = 0;
    switch (_currentStage) {
        case StageState::Wait:
            progress = Short(goal);
            break;
        case StageState::Running:
            // With total 3, goal 8 and 37.5 percent this gives "3 / 8" and a fill of 0.375; the
            // fill follows the percentage passed in, not total divided by goal.
            progress = Short(_currentProgressTotal) + " / " + Short(goal);
            fill = _currentProgressPercent / 100.0;
            break;
        case StageState::Done:
            // The goal stands on both sides, so a total of 12 against a goal of 10 still reads "10
            // / 10".
            progress = Short(goal) + " / " + Short(goal);
            fill = 1;
            break;
    }
    if (auto* text = stageProgressText.Get()) {
        text->SetText(progress);
    }
    if (auto* image = fillImage.Get()) {
        image->SetFillAmount(fill);
    }
}

}  // namespace features::profile::Achievements
