/*
 * Mirrors the league's state in a teaser: Initialize subscribes to the feature's updates and draws
 * once, and each update redraws the badge, the division icon and the season progress. Without a
 * feature the teaser keeps its default look and a tap does nothing. The subscription is released
 * in OnDestroy.
 */
#include "features/leagues/league/FeatureTeaser.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/leagues/league/LeagueFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/ProgressBar.h"

namespace features::leagues::League::Teasers {

namespace {

// The time label's parts: the largest one only.
constexpr int TimeParts = 1;

std::string TimeLeft(const Feature& feature) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    // With no localization manager running, the marked slug stands in for the text, so the label
    // is still built.
    const std::string label =
        l10n ? l10n->GetTranslatedText("league.time_left") : std::string("###league.time_left###");
    return label + " " +
           core::l10n::CoreExtensionMethods::Readable(feature.RemainingTime(), true, true, true,
                                                      TimeParts);
}

}  // namespace

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* view = self.Get()) {
            view->OnDataUpdated(f);
        }
    });
    // Draws the current state now, since the subscription only brings later updates.
    OnDataUpdated(*feature);
}

void FeatureTeaser::OnDataUpdated(const Feature& feature) {
    // An inactive league leaves the teaser as last drawn.
    if (!feature.IsActive()) {
        return;
    }
    SetBadgeVisibility(feature.HasNotification());
    if (auto* image = icon.Get()) {
        image->SetAddress(std::string(IconPrefix) + std::to_string(feature.Division()));
    }
    // The remaining time is written on the bar, so without a bar neither it nor the progress is
    // shown.
    if (auto* bar = GetProgressBar()) {
        SetProgress(feature.SeasonProgress());
        bar->SetProgressText(TimeLeft(feature));
    }
}

void FeatureTeaser::Clicked() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenLeague();
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated.Reset();
}

}  // namespace features::leagues::League::Teasers
