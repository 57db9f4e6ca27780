#pragma once
// CategoryItem: one category tile of a list (namespace features::profile::Achievements): the
// category's name (or its game's name and thumbnail), its picture, the player's points and
// stages of it and the attention mark of its hasUpdates flag.
//
//   tile.SetCategory(category);                       // stores and redraws (none: stores only)
//   tile.PressCategoryItemEvent.Subscribe([](const CategoryPtr& c) { ... });
//
// A tap resets the controller's filters and sort, then raises PressCategoryItemEvent. From its
// wake on it follows the controller's CategoryDataUpdateEvent: a record of its own slug
// replaces its category.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::profile::Achievements {

class AttentionMarkPrefab;

class CategoryItem : public ui::DefaultButton {
public:
    static constexpr std::string_view PicturePrefix = "achievements/Images/icons/categories/";
    static constexpr std::string_view NamePrefix = "achievements.category_";

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> categoryName;
    platform::engine::Ref<foundation::SkinableImage> categoryIcon;
    platform::engine::Ref<ui::RemoteImage> gameImage;
    platform::engine::Ref<foundation::SkinableText> achievementPointProgress;
    platform::engine::Ref<foundation::SkinableText> achievementStageProgress;
    platform::engine::Ref<AttentionMarkPrefab> attentionMark;

    const CategoryPtr& Category() const { return _category; }
    void SetCategory(CategoryPtr category);
    // The name the tile shows: the game's name, or the translated category name.
    std::string ShownName() const;

    platform::engine::Event<const CategoryPtr&> PressCategoryItemEvent;

protected:
    void Awake() override;
    void ActualClick() override;
    void OnDestroy() override;

private:
    void UpdateView();

    CategoryPtr _category;
    platform::engine::Subscription _updates;
};

}  // namespace features::profile::Achievements
