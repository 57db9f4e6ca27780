/*
 * Recomputes one flag, available, and lets it drive both what the card shows and what a tap does.
 * UpdateUI runs once from Initialize and again for each Updated event while the subscription from
 * OnEnable is held. OpenFeature reads the flag as the last UpdateUI left it, so a tap matches what
 * is on screen.
 */
#include "features/profile/achievements/AchievementsFeatureCard.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::profile::Achievements {

namespace {
bool HasUserData(const Feature* feature) {
    const auto* controller = feature ? feature->DataController() : nullptr;
    // A default-built User has an empty UserId, so a controller that exists but has no player
    // record yet still counts as having no data.
    return controller && !controller->UserData.UserId.empty();
}
}  // namespace

std::string AchievementsFeature::ProgressText() {
    const auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return "- / -";
    }
    return AchievementsUi::Progress(controller->UserData.AchievementPoints,
                                    controller->UserData.RankNextPoints);
}

void AchievementsFeature::Initialize() {
    UpdateUI();
}

void AchievementsFeature::OnEnable() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The handler keeps a Ref instead of the raw this and looks the card up on each event, so it
    // does nothing once Get yields null.
    const platform::engine::Ref<AchievementsFeature> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature&) {
        if (auto* card = self.Get()) {
            card->UpdateUI();
        }
    });
}

void AchievementsFeature::OnDisable() {
    _updated.Reset();
}

void AchievementsFeature::UpdateUI() {
    const auto* feature = Feature::Instance();
    available = feature && feature->IsUnlocked() && HasUserData(feature);
    if (auto* status = featureStatus.Get()) {
        status->GetObject().SetActive(available);
    }
    if (auto* icon = featureIcon.Get()) {
        icon->GetObject().SetActive(available);
    }
    if (auto* icon = defaultIcon.Get()) {
        icon->GetObject().SetActive(!available);
    }
    if (!available) {
        if (auto* icon = defaultIcon.Get()) {
            icon->SetAddress(std::string(RankIconFormat) + "5");
        }
        return;
    }
    if (auto* icon = featureIcon.Get()) {
        // available implies a non-null feature and controller, so neither is checked again here.
        // Rank 3 gives an address ending in "ico_rank_3".
        icon->SetAddress(std::string(RankIconFormat) +
                         std::to_string(feature->DataController()->UserData.Rank));
    }
    if (auto* status = featureStatus.Get()) {
        status->SetText(ProgressText());
    }
}

void AchievementsFeature::OpenFeature() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    if (available) {
        feature->OpenMainScene("");
    } else {
        feature->ShowHelpPopUp();
    }
}

}  // namespace features::profile::Achievements
