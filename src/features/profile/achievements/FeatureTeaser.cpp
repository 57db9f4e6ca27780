/*
 * Draws the achievements tile from the feature's state and redraws it each time the feature raises
 * Updated. Initialize draws once and then subscribes, and OnUpdate does the drawing in both cases:
 * badge, logo, then progress. Without a feature nothing is drawn or followed here.
 */
#include "features/profile/achievements/FeatureTeaser.h"

#include <algorithm>
#include <cctype>

#include "core/l10n/LocalizationManager.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements {

std::string FeatureTeaser::Language(const std::string& locale) {
    // Takes the first two characters and checks only their number: "DE-at" gives "de", while "" or
    // "d" falls back to "en".
    std::string language = locale.substr(0, 2);
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language.size() == 2 ? language : "en";
}

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // Draws the present state now, because the subscription below reports only later updates.
    OnUpdate(*feature);
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->OnUpdate(updated);
        }
    });
}

void FeatureTeaser::OnDestroy() {
    _updated.Reset();
    DefaultFeatureTeaser::OnDestroy();
}

void FeatureTeaser::OnUpdate(Feature& feature) {
    SetBadgeVisibility(feature.HasNotification());
    if (auto* image = logo.Get()) {
        const auto* l10n = core::l10n::LocalizationManager::Running();
        image->SetAddress(std::string(LogoPrefix) + Language(l10n ? l10n->Locale() : "en"));
    }
    auto* controller = feature.DataController();
    auto* bar = GetProgressBar();
    // An empty UserId counts as user data that has not arrived, the same as no controller.
    if (controller && !controller->UserData.UserId.empty()) {
        const auto& user = controller->UserData;
        // With 0 points to the next rank the bar stays empty instead of dividing by zero; 150 of
        // 600 points gives 0.25.
        SetProgress(user.RankNextPoints == 0 ? 0.0f
                                             : static_cast<float>(user.AchievementPoints) /
                                                   static_cast<float>(user.RankNextPoints));
        if (bar) {
            bar->SetProgressText(
                AchievementsUi::Progress(user.AchievementPoints, user.RankNextPoints));
        }
        return;
    }
    SetProgress(0);
    if (bar) {
        bar->SetProgressText("- / -");
    }
    foundation::Log::Error("FeatureTeaser - Achievements user has no UserData", LogChannelName);
}

void FeatureTeaser::Clicked() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene("");
    }
}

}  // namespace features::profile::Achievements
