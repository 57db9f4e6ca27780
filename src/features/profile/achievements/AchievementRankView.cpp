/*
 * Draws the player's rank block and keeps it current. Awake fills in placeholders, then Start
 * subscribes to two sources: the achievements controller for the user record and the trophy shop
 * for the wallet. A user record goes through SetUserData into a full redraw that ends with the
 * gems, while a shop update redraws the gems alone. A widget that is not set in the scene is
 * skipped without stopping the rest.
 */
#include "features/profile/achievements/AchievementRankView.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements {

namespace TrophyShop = features::progression::TrophyShop;
using core::l10n::CoreExtensionMethods;

std::string AchievementRankView::FooterKey(std::int32_t achievementAmount) {
    return achievementAmount == 1 ? "achievements.rank_footer" : "achievements.rank_footer_plural";
}

void AchievementRankView::Awake() {
    // A repeated Awake must not put the placeholders back over data already drawn, so the first
    // pass sets the flag and later ones leave here.
    if (_isViewInit) {
        return;
    }
    _isViewInit = true;
    if (auto* icon = rankIcon.Get()) {
        icon->SetAddress(std::string(RankIconPrefix) + "0");
    }
    if (auto* points = pointsText.Get()) {
        points->SetText("- / -");
    }
    if (auto* gems = gemAmountText.Get()) {
        gems->SetText("0");
    }
    if (auto* footer = footerText.Get()) {
        footer->SetTranslationSlug("achievements.rank_footer");
        footer->SetReplacements("amount", "0", "", "");
    }
}

void AchievementRankView::Start() {
    // The callbacks hold a Ref and resolve it when they run, so an event that arrives after the
    // view is gone does nothing.
    const platform::engine::Ref<AchievementRankView> self(this);
    if (auto* controller = AchievementsUi::Controller()) {
        _overview = controller->UserOverviewDataReceived.SubscribeScoped([self] {
            auto* view = self.Get();
            auto* c = AchievementsUi::Controller();
            if (view && c && c->UserOverviewData) {
                view->SetUserData(c->UserData);
            }
        });
    }
    if (auto* shop = TrophyShop::Feature::Instance()) {
        _gems = shop->Updated.SubscribeScoped([self](TrophyShop::Feature&) {
            if (auto* view = self.Get()) {
                view->UpdateGems();
            }
        });
    }
}

void AchievementRankView::OnDestroy() {
    _overview.Reset();
    _gems.Reset();
}

// An empty user is stored but triggers no redraw, so the widgets keep what they last showed.
void AchievementRankView::SetUserData(const std::optional<User>& user) {
    _userData = user;
    if (_userData) {
        UpdateView();
    }
}

// Needs _userData to hold a value; SetUserData checks that before calling.
void AchievementRankView::UpdateView() {
    const auto& user = *_userData;
    const std::string rank = std::to_string(user.Rank);
    if (auto* icon = rankIcon.Get()) {
        icon->SetAddress(std::string(RankIconPrefix) + rank);
    }
    if (auto* name = rankText.Get()) {
        name->SetTranslationSlug("achievements.rank_" + rank);
    }
    if (auto* footer = footerText.Get()) {
        footer->SetTranslationSlug(FooterKey(user.AchievementAmount));
        footer->SetReplacements("amount",
                                CoreExtensionMethods::ToChipString(user.AchievementAmount), "", "");
    }
    if (auto* points = pointsText.Get()) {
        points->SetText(AchievementsUi::Progress(user.AchievementPoints, user.RankNextPoints));
    }
    if (auto* bar = rankProgressBar.Get()) {
        // With 150 of 600 points the bar gets 0.25; a target of 0 gives an empty bar instead of a
        // division by zero.
        bar->SetProgress(user.RankNextPoints == 0 ? 0.0f
                                                  : static_cast<float>(user.AchievementPoints) /
                                                        static_cast<float>(user.RankNextPoints));
    }
    UpdateGems();
}

void AchievementRankView::UpdateGems() {
    const auto* shop = TrophyShop::Feature::Instance();
    if (auto* gems = gemAmountText.Get()) {
        // Without a shop instance the balance is drawn as 0.
        gems->SetText(CoreExtensionMethods::ToChipString(shop ? shop->GemsWallet() : 0));
    }
}

}  // namespace features::profile::Achievements
