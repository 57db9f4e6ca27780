/*
 * Fills a card's icon, title and subtitle from one reward record. The icon is set for each type of
 * card, while the type decides which texts are translated slugs and which is a built string.
 * References that are not set are skipped one by one, so a card without an icon still gets its
 * texts.
 */
#include "features/profile/profile/LevelReward.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::profile::ProfileV2 {

namespace {

using core::data::RewardHelper::RewardType;
using core::l10n::CoreExtensionMethods;

// Activates the direct parent only, so a holder that was switched off appears together with its
// content.
void ActivateParent(platform::engine::Component* component) {
    if (component && component->GetObject().Parent()) {
        component->GetObject().Parent()->SetActive(true);
    }
}

// Puts the slug on a LocalizedText beside the text component, adding one on first use and reusing
// it afterwards.
void SetSlug(platform::engine::Component* text, const std::string& slug) {
    if (!text) {
        return;
    }
    auto* localized = text->GetObject().GetComponent<ui::LocalizedText>();
    if (!localized) {
        localized = &text->GetObject().AddComponent<ui::LocalizedText>();
    }
    localized->SetTranslationSlug(slug);
}

}  // namespace

std::string LevelReward::RewardSubtitle(const core::data::RewardHelper::LevelUpRewardParams& card) {
    std::string text = CoreExtensionMethods::ToChipString(card.amount);
    // A difference of 0 or below adds nothing, and the subtitle is then the amount alone.
    if (card.difference > 0) {
        text += " " + foundation::TextIcons::Upgrade() + "<color=white>+" +
                CoreExtensionMethods::ToChipString(card.difference) + "</color>";
    }
    return text;
}

void LevelReward::DisplayReward(const core::data::RewardHelper::LevelUpRewardParams& card) {
    _slug = card.slug;
    if (auto* icon = rewardIcon.Get()) {
        icon->SetAddress(std::string(IconPrefix) + card.slug);
    }
    ActivateParent(rewardIcon.Get());
    ActivateParent(rewardTitle.Get());
    // Any other reward type matches neither branch: it gets the icon, and both texts stay as they
    // were.
    if (card.rewardType == RewardType::Feature) {
        SetSlug(rewardTitle.Get(), "levelup.newFeature");
        SetSlug(rewardSubtitle.Get(), "levelup." + card.slug);
    } else if (card.rewardType == RewardType::Reward) {
        SetSlug(rewardTitle.Get(), "levelup." + card.slug);
        if (auto* subtitle = rewardSubtitle.Get()) {
            subtitle->SetText(RewardSubtitle(card));
        }
    }
}

}  // namespace features::profile::ProfileV2
