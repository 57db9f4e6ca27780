/*
 * Switches a profile area between two lists, the categories and the achievements of the one
 * picked, and keeps the sub-header in step. Start subscribes to the category list's selection and
 * to the feature's UI actions: a selection swaps the lists and loads the achievements, and the
 * back button swaps them back through ReInitView. UpdateHeader and ReDrawList go by which list is
 * visible, so visibility has to change before either of them runs. The two subclasses supply the
 * type, the name and the sub-header's extra part.
 */
#include "features/profile/achievements/TwoLevelView.h"

#include <utility>

#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/CategoryItem.h"
#include "features/profile/achievements/CategoryListView.h"
#include "features/profile/achievements/SubHeaderView.h"
#include "foundation/Log.h"

namespace features::profile::Achievements {

namespace {
std::string Bool(bool value) {
    return value ? "True" : "False";
}
}  // namespace

TwoLevelView::TwoLevelView(FocusedCategoryTypes type, std::string name) : _name(std::move(name)) {
    categoryType = type;
}

void TwoLevelView::Start() {
    ViewName = _name;
    // The callbacks hold a Ref instead of a raw pointer and look the view up on each call, so a
    // call that comes after the view is gone does nothing.
    const platform::engine::Ref<TwoLevelView> self(this);
    if (auto* list = categoryListView.Get()) {
        _select = list->SelectCategoryItemEvent.SubscribeScoped([self](const CategoryPtr& c) {
            if (auto* view = self.Get()) {
                view->OnSelectCategoryItem(c);
            }
        });
    }
    if (auto* feature = Feature::Instance()) {
        _action = feature->UiActionEvent.SubscribeScoped([self](Feature::UiActionTypes type) {
            if (auto* view = self.Get(); view && type == Feature::UiActionTypes::PressBackButton) {
                view->ReInitView();
            }
        });
    }
    if (auto* list = achievementListView.Get()) {
        list->SetVisible(false, true);
    }
}

// Both subscriptions end before the base class tears down, so neither callback runs into a view
// that is half taken apart.
void TwoLevelView::OnDestroy() {
    _select.Reset();
    _action.Reset();
    BasicView::OnDestroy();
}

// UpdateHeader has to come last: it takes its slug from the visible list, and until the category
// list is shown again that would not be the category list. The extra title of the last selection
// is cleared here because UpdateHeader does not touch it.
void TwoLevelView::ReInitView() {
    if (auto* list = achievementListView.Get()) {
        list->SetVisible(false, true);
        list->ResetListView();
    }
    if (auto* header = subHeaderView.Get()) {
        header->ResetSetAdditionalTitle();
    }
    if (auto* list = categoryListView.Get()) {
        list->SetVisible(true, true);
        list->ReLoadList();
    }
    UpdateHeader();
}

// If both lists are visible the category list wins; if neither is, the header keeps what it shows.
void TwoLevelView::UpdateHeader() {
    auto* header = subHeaderView.Get();
    if (!header) {
        return;
    }
    auto* categories = categoryListView.Get();
    auto* achievements = achievementListView.Get();
    if (categories && categories->IsVisible()) {
        header->UpdateDataCategory(categories->GetCategorySlug());
    } else if (achievements && achievements->IsVisible()) {
        header->UpdateDataCategory(achievements->GetCategorySlug());
    }
}

void TwoLevelView::ReDrawList() {
    auto* categories = categoryListView.Get();
    auto* achievements = achievementListView.Get();
    if (categories && categories->IsVisible()) {
        categories->ReLoadList();
    } else if (achievements && achievements->IsVisible()) {
        achievements->ReLoadList();
    }
    UpdateHeader();
}

// A null category leaves the view as it is. The filters are reset before LoadAchievement, so the
// load for the new category starts after those of the previous one are cleared.
void TwoLevelView::OnSelectCategoryItem(const CategoryPtr& category) {
    if (!category) {
        return;
    }
    if (auto* list = categoryListView.Get()) {
        list->SetVisible(false, true);
    }
    if (auto* list = achievementListView.Get()) {
        list->SetVisible(true, true);
    }
    if (auto* controller = AchievementsUi::Controller()) {
        controller->ResetFilters();
    }
    ShowSelection(*category);
    if (auto* header = subHeaderView.Get()) {
        header->UpdateDataCategory(category->CategorySlug);
    }
    if (auto* list = achievementListView.Get()) {
        list->LoadAchievement(category->CategorySlug);
    }
}

void TwoLevelView::LogFocus(bool visible) const {
    foundation::Log::Print(ViewName + " OnFocus: games-master value:" + Bool(visible),
                           LogChannelName);
}

void TwoLevelView::OnFocus(bool visible) {
    LogFocus(visible);
    if (visible) {
        ReInitView();
        return;
    }
    if (auto* list = categoryListView.Get()) {
        list->SetVisible(false, true);
    }
    if (auto* list = achievementListView.Get()) {
        list->SetVisible(false, true);
    }
}

FeatureView::FeatureView() : TwoLevelView(FocusedCategoryTypes::Features, "FeatureView") {}

void FeatureView::ShowSelection(const Category& category) {
    if (auto* header = subHeaderView.Get()) {
        header->SetAdditionalTitle(AchievementsUi::Translate(
            std::string(CategoryItem::NamePrefix) + LowerSlug(category.CategoryContentSlug())));
    }
}

// Each focus change writes two log lines for this view, its own and then the base's.
void FeatureView::LogFocus(bool visible) const {
    foundation::Log::Print(ViewName + " OnFocus:Features value:" + Bool(visible), LogChannelName);
    TwoLevelView::LogFocus(visible);
}

GamesMasterView::GamesMasterView()
    : TwoLevelView(FocusedCategoryTypes::SlotMaster, "GamesMasterView") {}

void GamesMasterView::ShowSelection(const Category& category) {
    if (auto* header = subHeaderView.Get()) {
        header->SetAdditionalGameSlug(category.GameSlug);
    }
}

}  // namespace features::profile::Achievements
