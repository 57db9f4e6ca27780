/*
 * Shows one achievement record and keeps it current. The first record runs InitView, which sets
 * the fixed parts and subscribes to the data controller; UpdateView then draws what depends on
 * progress. Later changes come in through UpdateData, which swaps the record and draws again. The
 * buttons pass the held record to the feature, which opens the popups.
 */
#include "features/profile/achievements/AchievementCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementSideIcon.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AttentionMarkPrefab.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/layout/ImageFX.h"

namespace features::profile::Achievements {

void AchievementCard::SetAchievementData(AchievementPtr achievement) {
    if (!achievement) {
        return;
    }
    _achievementData = std::move(achievement);
    InitView();
    UpdateView();
}

void AchievementCard::InitView() {
    // Runs once per card. A second pass would replace the subscription for nothing, and the name
    // and side picture do not change with progress.
    if (_isViewInit) {
        return;
    }
    _isViewInit = true;
    if (auto* name = descText.Get()) {
        name->SetTranslationSlug(AchievementTextKey(_achievementData->AchievementSlug, "name"));
    }
    if (auto* side = achievementSideIcon.Get()) {
        side->SetData(*_achievementData);
    }
    auto* feature = Feature::Instance();
    if (auto* controller = feature ? feature->DataController() : nullptr) {
        const platform::engine::Ref<AchievementCard> self(this);
        // The subscription is kept in _updates and so ends with the card; the Ref covers a call
        // that finds the card already gone.
        _updates = controller->AchievementDataUpdateEvent.SubscribeScoped(
            [self](AchievementsDataController::DataUpdateActionType type,
                   const AchievementPtr& achievement) {
                if (auto* card = self.Get()) {
                    card->UpdateData(type, achievement);
                }
            });
    }
}

// Needs a record: both callers make sure that _achievementData is set before they call.
void AchievementCard::UpdateView() {
    const auto& achievement = *_achievementData;
    if (auto* icon = achievementIcon.Get()) {
        icon->SetAchievementData(_achievementData);
    }
    const bool done = achievement.IsUnlocked();
    if (auto* label = unlocked.Get()) {
        label->SetActive(done);
    }
    if (auto* bar = progressBar.Get()) {
        bar->GetObject().SetActive(!done);
        if (!done) {
            // A goal of 0 gives an empty bar instead of a division by zero. The casts keep the
            // fraction: 3 of 12 points gives 0.25, where integer division would give 0.
            bar->SetProgress(achievement.Goal == 0 ? 0.0f
                                                   : static_cast<float>(achievement.Progress) /
                                                         static_cast<float>(achievement.Goal));
        }
    }
    if (auto* text = percent.Get()) {
        text->GetObject().SetActive(!done);
        // Rounded down, so 99.6 reads "99%" and the text does not show 100% early.
        text->SetText(std::to_string(static_cast<int>(std::floor(achievement.ProgressPercent()))) +
                      "%");
    }
    // One flag drives the button's image, its text and the attention mark, so the three cannot
    // disagree.
    const bool collect = achievement.HasOpenRewards();
    if (auto* button = bottomBtn.Get()) {
        button->SetAddress(std::string(collect ? CollectButtonImage : DetailsButtonImage));
    }
    if (auto* text = buttonText.Get()) {
        text->SetTranslationSlug(std::string(collect ? CollectButtonText : DetailsButtonText));
    }
    if (auto* mark = attentionMark.Get()) {
        mark->ShowAttention(collect);
    }
}

void AchievementCard::UpdateData(AchievementsDataController::DataUpdateActionType type,
                                 const AchievementPtr& achievement) {
    // The controller reports changes of other achievements too. Records are matched by dictionary
    // id, not by pointer, because an update may bring a new record object.
    if (!achievement || !_achievementData ||
        achievement->AchievementDictId() != _achievementData->AchievementDictId()) {
        return;
    }
    // The record is replaced first, since UpdateView reads the field and not the argument.
    _achievementData = achievement;
    UpdateView();
    if (type != AchievementsDataController::DataUpdateActionType::Collected) {
        return;
    }
    if (auto* icon = achievementIcon.Get()) {
        icon->PlayShineEffect();
    }
    if (auto* effect = backgroundEffect.Get()) {
        effect->Play();
    }
}

void AchievementCard::OnClickDetailButton() {
    if (!_achievementData) {
        return;
    }
    // The same test chose the button's label in UpdateView, so the click does what the button
    // says.
    if (_achievementData->HasOpenRewards()) {
        OnClickCollectButton();
    } else if (auto* feature = Feature::Instance()) {
        feature->ShowInfoPopup(_achievementData);
    }
}

void AchievementCard::OnClickCollectButton() {
    if (!_achievementData || !_achievementData->HasOpenRewards()) {
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->ShowCollectPopup(_achievementData);
    }
}

void AchievementCard::ShowTestNotification() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowUnlockNotification(_achievementData);
    }
}

}  // namespace features::profile::Achievements
