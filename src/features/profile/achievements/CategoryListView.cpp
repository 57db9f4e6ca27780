/*
 * Shows the categories under categorySlug as tiles, built one page at a time. ReLoadList requests
 * the data if it is not cached, clears the list and builds the first page; scrolling down builds
 * the next. When the controller reports data for the same slug, the list reloads. _currentCatIdx
 * is the shared cursor: ResetListView puts it back to 0 and CreateList moves it on. A hidden list
 * builds nothing, so call SetVisible(true, ...) before ReLoadList.
 */
#include "features/profile/achievements/CategoryListView.h"

#include <algorithm>

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/CategoryItem.h"
#include "platform/engine/Object.h"
#include "platform/ui/ScrollRect.h"

namespace features::profile::Achievements {

namespace {
using UiAction = Feature::UiActionTypes;
}  // namespace

void CategoryListView::Awake() {
    const platform::engine::Ref<CategoryListView> self(this);
    if (auto* controller = AchievementsUi::Controller()) {
        _received =
            controller->UserCategoryDataReceived.SubscribeScoped([self](const std::string& slug) {
                // Answers for other slugs are ignored, so they do not throw away the tiles and
                // scroll position of this list.
                if (auto* list = self.Get(); list && slug == list->categorySlug) {
                    list->ReLoadList();
                }
            });
    }
    ResetListView();
    if (auto* scroll = scrollRect.Get()) {
        _scrolled = scroll->OnValueChanged.SubscribeScoped([self](platform::engine::Vector2 p) {
            if (auto* list = self.Get()) {
                list->OnScroll(p);
            }
        });
    }
}

void CategoryListView::OnDestroy() {
    _received.Reset();
    _scrolled.Reset();
}

// Switches the canvas group only; it does not build tiles, so a list that was reloaded while
// hidden needs another ReLoadList once shown.
void CategoryListView::SetVisible(bool value, bool force) {
    if (value == _isVisible && !force) {
        return;
    }
    _isVisible = value;
    AchievementsUi::ShowGroup(AchievementsUi::GroupOf(GetObject()), value);
}

void CategoryListView::ReLoadList() {
    if (categorySlug.empty()) {
        return;
    }
    // The list is reset and built whether or not a request went out. With nothing cached the
    // spinner stays on until UserCategoryDataReceived leads back here.
    if (auto* controller = AchievementsUi::Controller();
        controller && !controller->HasCategoriesResponseCacheData(categorySlug)) {
        controller->RequestUserCategory(categorySlug);
    }
    ResetListView();
    CreateList();
}

void CategoryListView::ResetListView() {
    if (auto* content = scrollContentView.Get()) {
        AchievementsUi::DestroyChildren(*content);
    }
    _items.clear();
    if (auto* scroll = scrollRect.Get()) {
        // 1 is the top of the scroll range and 0 the bottom, which is why OnScroll asks for more
        // at low values.
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (auto* spinner = loader.Get()) {
        spinner->SetActive(true);
    }
    _currentCatIdx = 0;
    _itemCount = 0;
}

std::vector<CategoryItem*> CategoryListView::Items() const {
    std::vector<CategoryItem*> items;
    for (const auto& item : _items) {
        // Refs that no longer lead to a tile are left out, so the result can be shorter than
        // _items.
        if (auto* tile = item.Get()) {
            items.push_back(tile);
        }
    }
    return items;
}

void CategoryListView::OnScroll(platform::engine::Vector2 position) {
    if (position.y <= PageThreshold) {
        CreateList();
    }
}

// Opens the category that a start-up request points to and returns true, in which case CreateList
// builds no tiles. A game slug or an achievement must be set for the search to start, but the
// match itself uses the game slug or the subcategory. Without a match the start-up data is kept,
// so a later list can still use it.
bool CategoryListView::OpenStartUpCategory(const std::vector<CategoryPtr>& categories) {
    auto* feature = Feature::Instance();
    if (!feature || (feature->StartUpGameSlug.empty() && feature->StartUpAchievement.empty())) {
        return false;
    }
    const auto& game = feature->StartUpGameSlug;
    const auto& sub = feature->StartUpSubCategory;
    const auto match = std::find_if(categories.begin(), categories.end(), [&](const auto& c) {
        // The empty checks matter: an empty start-up game slug would otherwise match the first
        // category that has no game.
        return (!game.empty() && c->GameSlug == game) ||
               (!sub.empty() && (Feature::GetSubCategorySlugFromString(c->CategorySlug) == sub ||
                                 c->CategorySlug == sub));
    });
    if (match == categories.end()) {
        return false;
    }
    const CategoryPtr category = *match;
    // Cleared before the press is raised, so a list built in response does not jump again. It must
    // also follow the search, because game and sub refer to the feature's own strings.
    feature->ResetStartUpData();
    OnPressCategoryItem(category);
    return true;
}

void CategoryListView::CreateList() {
    if (!_isVisible) {
        return;
    }
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    Feature::FireOnRunning(UiAction::ShowFilterButtons);
    std::vector<CategoryPtr> categories;
    // The list is fetched anew for each page while the cursor carries over. After a filter change
    // use ReLoadList, or the old index would skip or repeat entries.
    if (controller->HasFilterSet()) {
        categories = controller->GetFilteredCategories(categorySlug);
    } else if (auto all = controller->GetCategories(categorySlug)) {
        categories = std::move(*all);
    }
    // Fired before the start-up check, because opening a start-up category fires ShowBackButton
    // and that has to come last.
    Feature::FireOnRunning(UiAction::HideBackButton);
    if (categories.empty()) {
        return;
    }
    if (OpenStartUpCategory(categories)) {
        return;
    }
    const int count = static_cast<int>(categories.size());
    // The last page is cut to what is left: with 45 categories and a page size of 20, successive
    // calls would end at 20, 40 and 45, and a further call adds nothing.
    const int end = std::min(_currentCatIdx + MaxItems, count);
    auto* content = scrollContentView.Get();
    if (_currentCatIdx < count && content && categoryItem) {
        const platform::engine::Ref<CategoryListView> self(this);
        for (int i = _currentCatIdx; i < end; ++i) {
            auto& tile = categoryItem(*content);
            tile.SetCategory(categories[static_cast<std::size_t>(i)]);
            // The handler holds a Ref and not a plain pointer, so a tap after the list is gone
            // does nothing.
            tile.PressCategoryItemEvent.Subscribe([self](const CategoryPtr& category) {
                if (auto* list = self.Get()) {
                    list->OnPressCategoryItem(category);
                }
            });
            _items.emplace_back(tile);
            ++_itemCount;
        }
    }
    if (auto* spinner = loader.Get()) {
        spinner->SetActive(false);
    }
    _currentCatIdx = end;
}

void CategoryListView::OnPressCategoryItem(const CategoryPtr& category) {
    // The back button is requested before listeners hear of the choice, so what they do in
    // response comes after it.
    Feature::FireOnRunning(UiAction::ShowBackButton);
    SelectCategoryItemEvent.Raise(category);
}

}  // namespace features::profile::Achievements
