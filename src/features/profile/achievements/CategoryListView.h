#pragma once
// CategoryListView: the paged list of the sub-categories of one category (namespace
// features::profile::Achievements), twelve tiles a page.
//
//   list.categorySlug = "features";             // set in the scene
//   list.categoryItem = &BuildCategoryTile;     // makes one tile under the content
//   list.ReLoadList();                          // requests the category when it is not cached
//
// Paging: each CreateList adds the next page; scrolling to the bottom (vertical position at or
// below 0.05) asks for it. The list follows the controller's filters (GetFilteredCategories).
// A start-up game slug or sub-category of the feature (set when the overlay opens for an
// achievement) opens the first matching category at once and clears the start-up values.
//
// From its wake on it follows UserCategoryDataReceived of its own slug (a reload) and the
// scroll view; a tile's press raises ShowBackButton and SelectCategoryItemEvent.
//
// Rules: main thread only. A hidden list creates nothing.

#include <functional>
#include <string>
#include <vector>

#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class ScrollRect;
}  // namespace platform::ui

namespace features::profile::Achievements {

class CategoryItem;

class CategoryListView : public platform::engine::Component {
public:
    using ItemBuilder = std::function<CategoryItem&(platform::engine::Object& parent)>;
    static constexpr int MaxItems = 12;
    static constexpr double PageThreshold = 0.05;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> scrollContentView;
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;
    platform::engine::Ref<platform::engine::Object> loader;
    ItemBuilder categoryItem;
    std::string categorySlug;

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool value, bool force);
    void ReLoadList();
    void ResetListView();
    void CreateList();
    const std::string& GetCategorySlug() const { return categorySlug; }
    // The tiles shown, in order.
    std::vector<CategoryItem*> Items() const;

    platform::engine::Event<const CategoryPtr&> SelectCategoryItemEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnScroll(platform::engine::Vector2 position);
    void OnPressCategoryItem(const CategoryPtr& category);
    bool OpenStartUpCategory(const std::vector<CategoryPtr>& categories);

    bool _isVisible = true;
    int _currentCatIdx = 0;
    int _itemCount = 0;
    std::vector<platform::engine::Ref<CategoryItem>> _items;
    platform::engine::Subscription _received;
    platform::engine::Subscription _scrolled;
};

}  // namespace features::profile::Achievements
