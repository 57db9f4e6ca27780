/*
 * Shows the league standing on a profile card and keeps its countdown running. Two paths feed the
 * widgets: UpdateUI redraws the standing, once in Awake and then on the feature's Updated event
 * while the card is enabled, and a repeating action started in Awake refreshes the bar. The time
 * needs its own path because it moves on without any change in the feature. Widgets that are not
 * set are skipped one by one.
 */
#include "features/leagues/league/LeagueProfileCard.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/TranslatedText.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::leagues::League {

namespace {

constexpr int TimeParts = 2;

std::string_view TrendOf(const Feature& feature) {
    const auto better = LeagueFeature::TrendUp;
    const auto worse = LeagueFeature::TrendDown;
    // The division decides before the rank, in the same order as Feature::RankingProgression:
    // moving from division 5 to 4 shows the up icon even if the rank number grew.
    if (feature.PreviousDivision() != 0 && feature.PreviousDivision() != feature.Division()) {
        return feature.Division() < feature.PreviousDivision() ? better : worse;
    }
    if (feature.Rank() < feature.PreviousRank()) {
        return better;
    }
    return feature.Rank() > feature.PreviousRank() ? worse : LeagueFeature::TrendStay;
}

}  // namespace

void LeagueFeature::Awake() {
    ProfileFeature::Awake();
    if (const auto* feature = Feature::Instance()) {
        UpdateUI(*feature);
    }
    // The repeating action holds a Ref and checks it on each run, so a run that finds no card does
    // nothing.
    const platform::engine::Ref<LeagueFeature> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "updateTime",
        [self] {
            if (auto* card = self.Get()) {
                card->UpdateProgressBar();
            }
        },
        1.0, -1, true);
}

void LeagueFeature::OnEnable() {
    ProfileFeature::OnEnable();
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<LeagueFeature> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
            if (auto* card = self.Get()) {
                card->UpdateUI(f);
            }
        });
    }
}

void LeagueFeature::OnDisable() {
    _updated.Reset();
    ProfileFeature::OnDisable();
}

void LeagueFeature::UpdateUI(const Feature& feature) {
    // The cast gives null when bigIcon is unset or is not a SkinableImage; the icon is then
    // skipped while the rest of the card is still filled.
    auto* big = dynamic_cast<foundation::SkinableImage*>(bigIcon.Get());
    if (feature.Division() == 0) {
        SetAvailable(false);
        if (auto* status = statusText.Get()) {
            status->SetText(Translated("loyalty.nostatus"));
        }
        if (auto* message = messageText.Get()) {
            message->SetTranslationSlug("league.locked");
            message->AddReplacement("{level}", std::to_string(feature.ActivateLevel()));
        }
        // Leaves the big icon, the points and the trend icon as they are; only the status and the
        // message are written for an unplaced player.
        return;
    }
    SetAvailable(true);
    if (big) {
        big->SetAddress("league/pp_liga_" + std::to_string(feature.Division()));
    }
    if (auto* status = statusText.Get()) {
        status->SetText(feature.UserDivisionTranslated());
    }
    if (auto* detail = detailText.Get()) {
        detail->SetText(std::to_string(feature.LeaguePoints()) + " " +
                        Translated("league.league_points"));
    }
    if (auto* icon = smallIcon.Get()) {
        icon->SetAddress(std::string(TrendOf(feature)));
    }
}

void LeagueFeature::UpdateProgressBar() {
    const auto* feature = Feature::Instance();
    auto* bar = progressBar.Get();
    if (!feature || !bar) {
        return;
    }
    // The bar takes the share of time left, not time passed, so it empties as the season runs:
    // 0.25 with 2 of 8 days to go.
    bar->SetProgress(feature->SeasonProgress());
    bar->SetProgressText(Translated("league.time_left") + " " +
                         core::l10n::CoreExtensionMethods::Readable(feature->RemainingTime(), true,
                                                                    true, true, TimeParts));
}

void LeagueFeature::OpenLeague() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenLeague();
    }
}

}  // namespace features::leagues::League
