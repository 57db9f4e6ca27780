/*
 * Shows the player's division on the newer profile card and opens the league from it. Initialize
 * draws the current state once, and the subscription held between OnEnable and OnDisable redraws
 * it on later updates. Both go through UpdateUI.
 */
#include "features/leagues/league/LeagueProfileCardV2.h"

#include <string>

#include "core/l10n/LocalizationManager.h"
#include "features/leagues/league/LeagueFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::leagues::League {

void LeagueFeatureV2::Initialize() {
    if (const auto* feature = Feature::Instance()) {
        UpdateUI(*feature);
    }
}

void LeagueFeatureV2::OpenFeature() {
    if (auto* feature = Feature::Instance()) {
        // OpenLeague itself chooses between the league overlay and the locked popup by level, so
        // the card does no check of its own.
        feature->OpenLeague();
    }
}

void LeagueFeatureV2::OnEnable() {
    ProfileV2Feature::OnEnable();
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<LeagueFeatureV2> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
            if (auto* card = self.Get()) {
                card->UpdateUI(f);
            }
        });
    }
}

void LeagueFeatureV2::OnDisable() {
    _updated.Reset();
    ProfileV2Feature::OnDisable();
}

void LeagueFeatureV2::UpdateUI(const Feature& feature) {
    const bool placed = feature.Division() != 0;
    SetAvailable(placed);
    if (auto* icon = featureIcon.Get()) {
        // Written in both states, so a card that was drawn as locked gets its real icon once a
        // division arrives.
        icon->SetAddress(placed ? "league/pp_liga_" + std::to_string(feature.Division())
                                : std::string(LockedIcon));
    }
    if (auto* status = featureStatus.Get()) {
        auto* l10n = core::l10n::LocalizationManager::Running();
        // Without a running localization manager the unplaced status falls back to the slug
        // between ### marks, instead of an empty text.
        status->SetText(placed ? feature.UserDivisionTranslated()
                        : l10n ? l10n->GetTranslatedText("loyalty.nostatus")
                               : std::string("###loyalty.nostatus###"));
    }
}

}  // namespace features::leagues::League
