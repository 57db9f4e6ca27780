/*
 * Drives the league overlay from two sources: one ladder request, whose answer fills the entries
 * already placed in the scene, and a repeating timer that reads the feature for the season time.
 * Both start in Initialize and work independently, so the time display runs even when the ladder
 * never arrives. The own row is held by reference in _playerRank and is looked up only when the
 * scroll starts.
 */
#include "features/leagues/league/LeagueScene.h"

#include <memory>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/league/DivisionListEntry.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueLogChannel.h"
#include "features/leagues/league/LeagueRequests.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/ProgressBar.h"

namespace features::leagues::League {

namespace {

constexpr double FocusDelay = 0.5;
constexpr double ScrollSeconds = 1.0;

}  // namespace

// Channels are bytes divided by 255, as the colour takes fractions: 0x30 is 48, which gives a red
// of about 0.19. SeasonFinaleScene tints its arrows with the same two colours.
const platform::engine::Color LeagueScene::PromotionColor{0x30 / 255.0, 0xCD / 255.0, 0x6B / 255.0,
                                                          1};
const platform::engine::Color LeagueScene::RelegationColor{0xF5 / 255.0, 0x29 / 255.0, 0x83 / 255.0,
                                                           1};

void LeagueScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    if (auto* list = scrollRect.Get()) {
        list->GetObject().SetActive(false);
    }
    // The callbacks can run after the scene is gone, so they hold a Ref and look the scene up
    // again each time instead of capturing this.
    const platform::engine::Ref<LeagueScene> self(this);
    std::make_shared<DivisionGetPathRequest>()->Request(
        [self](const std::shared_ptr<DetailsResponse>& answer) {
            if (auto* scene = self.Get(); scene && answer) {
                scene->OnDivisionDataChanged(*answer);
            }
        });
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "updateTime",
        [self] {
            if (auto* scene = self.Get()) {
                scene->UpdateProgressBar();
            }
        },
        1.0, -1, true);
}

void LeagueScene::UpdateProgressBar() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    if (auto* text = timeLeftText.Get()) {
        text->SetText(
            core::l10n::CoreExtensionMethods::Formatted(feature->RemainingTime(), true, true));
    }
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(feature->SeasonProgress());
    }
}

void LeagueScene::OnDivisionDataChanged(const DetailsResponse& response) {
    const auto& answered = response.Data.Divisions;
    // The loop below indexes divisions by the answer's position, so equal sizes are what keeps
    // divisions[i] in range. The check comes before any change to the view: on a mismatch the list
    // stays hidden.
    if (answered.size() != divisions.size()) {
        foundation::Log::Error(
            "Division Count in scene doesn't match the division count sent by the server!",
            LogChannelName);
        return;
    }
    if (auto* loading = loadingIndicator.Get()) {
        loading->SetActive(false);
    }
    if (auto* list = scrollRect.Get()) {
        list->GetObject().SetActive(true);
    }
    for (std::size_t i = 0; i < answered.size(); ++i) {
        auto* entry = divisions[i].Get();
        // An unset entry skips only its own division; the later ones still match by index.
        if (!entry) {
            continue;
        }
        const auto& division = answered[i];
        entry->SetDivisionId(division.DivisionId);
        entry->SetPromotionAmount(division.RewardPromotion);
        entry->SetMaintainingAmount(division.RewardRetaining);
        // The id and both reward amounts are set before this check, so a collapsed division has
        // them too. The ranks, the promotion score and the users are left untouched for it.
        if (!division.RankingDetails) {
            entry->SetDivisionActive(false);
            continue;
        }
        entry->SetDivisionActive(true);
        entry->SetPromotionAtRank(division.RankingDetails->PromotionRank);
        entry->SetScoreNeededForPromotion(division.RankingDetails->PromotionScore);
        entry->SetRelegationAtRank(division.RankingDetails->RelegationRank);
        entry->SetRankingUsers(division.RankingUsers);
    }
    // FocusPlayer reads the own row when the delay ends, not now, so a row handed to SetPlayerRank
    // within that half second is still found.
    const platform::engine::Ref<LeagueScene> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* scene = self.Get()) {
                scene->FocusPlayer();
            }
        },
        FocusDelay);
}

// Without a row, for instance when the player's own row was never set, the list stays where it is.
void LeagueScene::FocusPlayer() {
    auto* row = _playerRank.Get();
    auto* list = scrollRect.Get();
    if (!row || !list) {
        return;
    }
    foundation::ExtensionMethods::ScrollToChild(*list, &platform::ui::EnsureRect(*row),
                                                ScrollSeconds, platform::tween::Ease::InOutQuad,
                                                platform::ui::TextAnchor::MiddleCenter);
}

void LeagueScene::ScrollToTop() {
    if (auto* list = scrollRect.Get()) {
        foundation::ExtensionMethods::ScrollToTop(*list, ScrollSeconds,
                                                  platform::tween::Ease::InOutQuad);
    }
}

// Null clears the stored row, after which FocusPlayer does nothing.
void LeagueScene::SetPlayerRank(platform::engine::Object* row) {
    _playerRank = row ? platform::engine::Ref<platform::engine::Object>(*row)
                      : platform::engine::Ref<platform::engine::Object>();
}

// No separate flag is kept: Initialize hides the list and OnDivisionDataChanged shows it, so the
// object's own active state answers the question.
bool LeagueScene::IsListShown() const {
    const auto* list = scrollRect.Get();
    return list && list->GetObject().ActiveSelf();
}

}  // namespace features::leagues::League
