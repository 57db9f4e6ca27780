#pragma once
// MainView: the overview area (namespace features::profile::Achievements): the featured
// achievements' cards and the top-level categories' tiles of the overview answer, which it
// requests when it wakes. A tile switches the side bar to its area.
//
// Unlike the other views it stays active and does not follow UpdateList.
//
// Rules: main thread only.

#include <vector>

#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/BasicView.h"
#include "features/profile/achievements/CategoryListView.h"

namespace features::profile::Achievements {

class MainView : public BasicView {
public:
    // --- Set in the scene
    AchievementListView::CardBuilder achievementCard;
    platform::engine::Ref<platform::engine::Object> scrollView;
    platform::engine::Ref<platform::engine::Object> loader;
    CategoryListView::ItemBuilder categoryItem;
    platform::engine::Ref<platform::engine::Object> categoryView;

    void ResetListView();
    const std::vector<platform::engine::Ref<CategoryItem>>& Tiles() const { return _tiles; }
    const std::vector<platform::engine::Ref<AchievementCard>>& Cards() const { return _cards; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnFocus(bool visible) override;

private:
    void OnUserOverviewDataReceived();
    void OnPressCategoryItem(const CategoryPtr& category);

    std::vector<platform::engine::Ref<CategoryItem>> _tiles;
    std::vector<platform::engine::Ref<AchievementCard>> _cards;
    platform::engine::Subscription _overview;
};

}  // namespace features::profile::Achievements
