/*
 * Shows the month's progress by reading the feature afresh in Fill, which stores nothing and can
 * therefore be repeated freely. OnEnable takes the subscriptions and OnDisable drops them, so a
 * hidden view does no work.
 */
#include "features/progression/loyalty/MonthlyGoal.h"

#include <string>

#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyNumbers.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/PlatformLog.h"
#include "platform/ui/Button.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::progression::Loyalty {

void MonthlyGoal::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { Fill(); });
    }
    // The info button only writes a log line; its handler needs nothing from this view.
    if (infoButton) {
        _info = infoButton->OnClick.SubscribeScoped([] {
            platform::engine::PlatformLog::Write(platform::engine::LogLevel::Log,
                                                 "On info button click");
        });
    }
    // Fills at once, so the view does not show old values until the next Updated.
    Fill();
}

void MonthlyGoal::OnDisable() {
    _updated.Reset();
    _info.Reset();
}

void MonthlyGoal::Fill() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const int points = feature->MonthlyPoints();
    const int goal = feature->MonthlyGoalPoints();
    if (monthlyGoalPoints) {
        monthlyGoalPoints->SetReplacements("amount", std::to_string(goal), "", "");
    }
    if (progressBar) {
        // 300 of 1200 points gives 0.25. Share sets no upper limit, so points above the goal give
        // more than 1.
        progressBar->SetProgress(Share(points, goal));
    }
    if (monthlyPointsProgress) {
        monthlyPointsProgress->SetText(std::to_string(points) + " / " + std::to_string(goal));
    }
    if (timeLeft) {
        timeLeft->SetReplacements("time", feature->TimeLeftString(), "", "");
    }
}

}  // namespace features::progression::Loyalty
