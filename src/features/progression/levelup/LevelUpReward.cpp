/*
 * Fills one reward card from its parameters: icon address first, then the hidden holders, then the
 * texts, whose source depends on the reward type. Text slugs go through SetTextSlug, which other
 * code can use too.
 */
#include "features/progression/levelup/LevelUpReward.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::progression::LevelUp {

namespace {

using core::data::RewardHelper::RewardType;
using core::l10n::CoreExtensionMethods;

// Activates the parent, not the component's own object, matching the template, where the holder is
// what starts hidden.
void ShowHolder(platform::engine::Component* component) {
    if (component && component->GetObject().Parent()) {
        component->GetObject().Parent()->SetActive(true);
    }
}

}  // namespace

void SetTextSlug(foundation::SkinableText* text, const std::string& slug) {
    if (!text) {
        return;
    }
    auto* localized = text->GetObject().GetComponent<ui::LocalizedText>();
    if (!localized) {
        localized = &text->GetObject().AddComponent<ui::LocalizedText>();
    }
    localized->SetTranslationSlug(slug);
}

// Unset fields are skipped one by one. A Feature with slug "clubs" shows "levelup.newFeature" over
// "levelup.clubs"; a Reward with slug "chips" shows "levelup.chips" over its formatted amount.
void LevelUpReward::DisplayReward(const core::data::RewardHelper::LevelUpRewardParams& card) {
    _displayed = true;
    if (rewardIcon) {
        rewardIcon->SetAddress(std::string(IconPrefix) + card.slug);
    }
    ShowHolder(rewardIcon);
    ShowHolder(rewardTitle);
    // Returns early so that the amount does not replace the feature's name.
    if (card.rewardType == RewardType::Feature) {
        SetTextSlug(rewardTitle, "levelup.newFeature");
        SetTextSlug(rewardSubtitle, "levelup." + card.slug);
        return;
    }
    SetTextSlug(rewardTitle, "levelup." + card.slug);
    if (rewardSubtitle) {
        rewardSubtitle->SetText(CoreExtensionMethods::ToChipString(card.amount));
    }
}

}  // namespace features::progression::LevelUp
