#pragma once
// TwoLevelView: the base of the areas that list sub-categories first and then the achievements
// of the one chosen (namespace features::profile::Achievements): FeatureView (the sub-header
// gains the category's name) and GamesMasterView (the sub-header gains the game's button).
// PressBackButton, focusing the view and choosing the same side bar entry again return it to
// the category list. The category list carries its area slug from the scene.
//
// Rules: main thread only.

#include <string>

#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/BasicView.h"

namespace features::profile::Achievements {

class AchievementListView;
class CategoryListView;

class TwoLevelView : public BasicView {
public:
    // --- Set in the scene
    platform::engine::Ref<CategoryListView> categoryListView;
    platform::engine::Ref<AchievementListView> achievementListView;

    void ReInitView();
    void UpdateHeader();

protected:
    TwoLevelView(FocusedCategoryTypes type, std::string name);
    void Start() override;
    void OnDestroy() override;
    void ReDrawList() override;
    void OnFocus(bool visible) override;
    // The sub-header's extra part for the chosen category.
    virtual void ShowSelection(const Category& category) = 0;
    virtual void LogFocus(bool visible) const;

private:
    void OnSelectCategoryItem(const CategoryPtr& category);

    const std::string _name;
    platform::engine::Subscription _select;
    platform::engine::Subscription _action;
};

class FeatureView : public TwoLevelView {
public:
    FeatureView();

protected:
    void ShowSelection(const Category& category) override;
    void LogFocus(bool visible) const override;
};

class GamesMasterView : public TwoLevelView {
public:
    GamesMasterView();

protected:
    void ShowSelection(const Category& category) override;
};

}  // namespace features::profile::Achievements
