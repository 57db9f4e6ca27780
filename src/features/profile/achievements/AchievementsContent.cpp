/*
 * Builds the object trees of the feature teaser and the unlock toast in code and registers them,
 * with the overlay, popup and gem shop content, under their addresses. Each builder receives a
 * root object, adds the view component to it and then assigns the view's references as the
 * children are created. The views find their parts through these references, so a new part needs
 * both its object and its assignment here. Registration only hands over the builder functions with
 * their skin labels.
 */
#include "features/profile/achievements/AchievementsContent.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementPopupsContent.h"
#include "features/profile/achievements/AchievementSceneContent.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/FeatureTeaser.h"
#include "features/profile/achievements/GemShopContent.h"
#include "features/profile/achievements/UnlockAchievementNotification.h"
#include "features/profile/achievements/UnlockAchievementNotificationPrefab.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// The achievement's picture sits on the icon object itself, while the lock and the stage count are
// children of it.
AchievementIcon& BuildIcon(Object& parent) {
    Object& object = content::AddRect(parent, "Icon", 0, 0, 110, 110);
    auto& icon = object.AddComponent<AchievementIcon>();
    icon.achievementIcon = &object.AddComponent<foundation::SkinableImage>();
    Object& lock = content::AddRect(object, "Lock", 0, 0, 60, 60);
    icon.lockIcon = &lock.AddComponent<foundation::SkinableImage>();
    Object& group = content::AddBox(object, "StageGroup", 40, -40, 44, 44, {0.8, 0.15, 0.15, 1});
    icon.stageTextGroup = &group;
    icon.stageTxt = &content::AddLabel(group, "Stage", 0, 44, 24);
    return icon;
}

}  // namespace

// The button is on the root, so the whole 220 by 160 area is the press target. Locked and unlocked
// content are separate children of that root, which lets the view switch them independently.
void BuildFeatureTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.3, 0.55, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    Object& unlocked = content::AddBox(root, "AchievementsTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &unlocked;
    Object& logo = content::AddRect(unlocked, "Logo", 0, 35, 120, 60);
    view.logo = &logo.AddComponent<foundation::SkinableImage>();
    // Keeps the logo out of pointer hits, so it does not compete with the button on the root.
    view.logo->SetRaycastTarget(false);
    Object& barObject = content::AddRect(unlocked, "ProgressBar", 0, -45, 200, 28);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    // The filler is built at the bar's full 200 by 28, the size it has when the bar is full.
    bar.filler = &content::AddBox(barObject, "Filler", 0, 0, 200, 28, {0.95, 0.75, 0.15, 1});
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 22);
    view.progressBar = &bar;
    Object& lock = content::AddRect(root, "LevelLock", 0, 0, 220, 160);
    auto& lockText = content::AddLabel(lock, "LockText", 0, 200, 22);
    // The localized text is added to the label's own object, because it supplies the words for
    // that label.
    auto& lockLabel = lockText.GetObject().AddComponent<ui::LocalizedText>();
    lockLabel.translationSlug = "achievements.teaser_level_lock";
    view.levelLockLabel = &lockLabel;
    // The lock panel starts hidden, as does the badge below, so a teaser shows its unlocked
    // content until the view decides otherwise.
    lock.SetActive(false);
    view.levelLock = &lock;
    // A 30 by 30 box centred at 95, 65 reaches 95 + 15 = 110 and 65 + 15 = 80, half of the root's
    // 220 by 160, and so sits flush in the corner.
    Object& badge = content::AddBox(root, "Badge", 95, 65, 30, 30, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

void BuildUnlockAchievementNotification(Object& root) {
    EnsureRect(root).SetSizeDelta({720, 150});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.2, 0.4, 0.95});
    auto& view = root.AddComponent<UnlockAchievementNotificationPrefab>();
    // The row must hold both children: 420 for the name, 20 spacing and 110 for the icon make 550
    // of its 560.
    Object& row = content::AddRect(root, "Row", -60, 0, 560, 130);
    auto& layout = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(20);
    view.layoutGroup = &layout;
    // The name leads the row, the badge follows it.
    view.stageNameText = &content::AddLabel(row, "Name", 0, 420, 30);
    view.achievementIcon = &BuildIcon(row);
    auto& showMore = content::AddBoxButton<ui::DefaultButton>(root, "ShowMore", 290, 0, 110, 70,
                                                              {0.2, 0.55, 0.3, 1});
    content::AddLabel(showMore.GetObject(), "Text", 0, 110, 22).SetText("MORE");
    // The press handler holds a Ref and not the view itself, and looks the view up at each press,
    // so a press after the view is gone does nothing.
    const platform::engine::Ref<UnlockAchievementNotificationPrefab> target(view);
    showMore.Clicked.Subscribe([target] {
        if (auto* toast = target.Get()) {
            toast->OnPressShowMore();
        }
    });
}

// Each registration takes its own copy of the labels. Only the last call may move them; a
// registration added after it would receive a moved-from list.
void RegisterAchievementsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(UnlockAchievementNotification::Address), skinLabels,
        &BuildUnlockAchievementNotification);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    RegisterAchievementSceneContent(skinLabels);
    RegisterAchievementPopupsContent(skinLabels);
    RegisterGemShopContent(std::move(skinLabels));
}

}  // namespace features::profile::Achievements
