/*
 * Drives the achievements card of the older profile overlay. Start makes the first update and each
 * Updated event of the feature makes another, both through UpdateUI, which either hides the card
 * or fills in all of its parts. The values come from the data controller's user data at that
 * moment; the card keeps no copy.
 */
#include "features/profile/achievements/ProfileAchievementFeature.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementRankView.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements {

void ProfileAchievementFeature::Awake() {
    ProfileFeature::Awake();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<ProfileAchievementFeature> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* card = self.Get()) {
            card->UpdateUI(&updated);
        }
    });
}

void ProfileAchievementFeature::Start() {
    UpdateUI(Feature::Instance());
}

void ProfileAchievementFeature::OnDestroy() {
    _updated.Reset();
}

void ProfileAchievementFeature::UpdateUI(Feature* feature) {
    const auto hide = [this] {
        SetAvailable(false);
        GetObject().SetActive(false);
    };
    // A feature that is absent, disabled or locked is an ordinary case and hides the card
    // silently. Only missing user data, tested next, is logged as an error.
    if (!feature || !feature->IsActiveAndEnabled() || !feature->IsUnlocked()) {
        hide();
        return;
    }
    const auto* controller = feature->DataController();
    if (!controller || controller->UserData.UserId.empty()) {
        hide();
        foundation::Log::Error("ProfileAchievementFeature - Achievements user has no UserData",
                               LogChannelName);
        return;
    }
    const auto& user = controller->UserData;
    SetAvailable(true);
    // Needed on each update, because an earlier one may have hidden the card. The subscription
    // ends only in OnDestroy, so a hidden card can come back.
    GetObject().SetActive(true);
    const std::string rank = std::to_string(user.Rank);
    if (auto* text = status.Get()) {
        text->SetTranslationSlug("achievements.rank_" + rank);
    }
    // The cast limits this to a skinable image; with an unset icon or another kind of component,
    // the rank icon is left alone.
    if (auto* icon = dynamic_cast<foundation::SkinableImage*>(bigIcon.Get())) {
        icon->SetAddress(std::string(AchievementRankView::RankIconPrefix) + rank);
    }
    if (auto* bar = progressBar.Get()) {
        // Zero next-rank points give an empty bar, not a division by zero. 150 of 600 points gives
        // 0.25.
        bar->SetProgress(user.RankNextPoints == 0 ? 0.0f
                                                  : static_cast<float>(user.AchievementPoints) /
                                                        static_cast<float>(user.RankNextPoints));
        bar->SetProgressText(AchievementsUi::Progress(user.AchievementPoints, user.RankNextPoints));
    }
    if (auto* text = detail.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(user.AchievementPoints) + " " +
                      AchievementsUi::Translate("achievements.rank_header"));
    }
}

void ProfileAchievementFeature::OpenFeature() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene("");
    }
}

}  // namespace features::profile::Achievements
