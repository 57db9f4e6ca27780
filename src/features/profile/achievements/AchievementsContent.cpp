#include "features/profile/achievements/AchievementsContent.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/profile/achievements/AchievementIcon.h"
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

namespace features::profile::Achievements {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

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

void BuildUnlockAchievementNotification(Object& root) {
    EnsureRect(root).SetSizeDelta({720, 150});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.2, 0.4, 0.95});
    auto& view = root.AddComponent<UnlockAchievementNotificationPrefab>();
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
    const platform::engine::Ref<UnlockAchievementNotificationPrefab> target(view);
    showMore.Clicked.Subscribe([target] {
        if (auto* toast = target.Get()) {
            toast->OnPressShowMore();
        }
    });
}

void RegisterAchievementsContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterTemplate(
        content::RegistryAddress(UnlockAchievementNotification::Address), std::move(skinLabels),
        &BuildUnlockAchievementNotification);
}

}  // namespace features::profile::Achievements
