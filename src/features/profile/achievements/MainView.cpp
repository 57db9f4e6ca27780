/*
 * Shows the overview answer as achievement cards and category tiles. Awake subscribes to the data
 * controller and requests the overview, and the answer builds the rows, hides the loader and
 * schedules the layout rebuilds. A pressed tile goes through the feature, which passes the
 * category's slug on. Enabling the view hides the header's filter and back buttons, and pressing a
 * tile brings the back button back.
 */
#include "features/profile/achievements/MainView.h"

#include "features/profile/achievements/AchievementCard.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/CategoryItem.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::Achievements {

namespace {
void MainViewRebuild(platform::engine::Object* object) {
    if (object) {
        platform::ui::LayoutRebuilder::MarkLayoutForRebuild(platform::ui::EnsureRect(*object));
    }
}
}  // namespace

void MainView::Awake() {
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    const platform::engine::Ref<MainView> self(this);
    // Subscribed before the request is made, so an answer that comes at once still finds its
    // handler.
    _overview = controller->UserOverviewDataReceived.SubscribeScoped([self] {
        if (auto* view = self.Get()) {
            view->OnUserOverviewDataReceived();
        }
    });
    controller->RequestUserOverview({});
}

void MainView::Start() {
    ViewName = "MainView";
    ResetListView();
}

void MainView::OnEnable() {
    Feature::FireOnRunning(Feature::UiActionTypes::HideFilterButtons);
    Feature::FireOnRunning(Feature::UiActionTypes::HideBackButton);
}

void MainView::OnDestroy() {
    _overview.Reset();
}

void MainView::OnFocus(bool visible) {
    if (visible) {
        // Regaining focus hides only the filter buttons; the back button keeps its state, unlike
        // in OnEnable.
        Feature::FireOnRunning(Feature::UiActionTypes::HideFilterButtons);
    }
}

// Empties the containers along with the Ref lists that mirror them, and shows the loader, which
// stays on until an overview has been handled.
void MainView::ResetListView() {
    for (auto* container : {scrollView.Get(), categoryView.Get()}) {
        if (container) {
            AchievementsUi::DestroyChildren(*container);
        }
    }
    _tiles.clear();
    _cards.clear();
    if (auto* spinner = loader.Get()) {
        spinner->SetActive(true);
    }
}

void MainView::OnUserOverviewDataReceived() {
    auto* controller = AchievementsUi::Controller();
    // Without overview data the view stays as it was, loader included.
    if (!controller || !controller->UserOverviewData) {
        return;
    }
    const auto& overview = *controller->UserOverviewData;
    if (auto* cards = scrollView.Get(); cards && achievementCard && overview.HotTopics) {
        for (const auto& achievement : *overview.HotTopics) {
            auto& card = achievementCard(*cards);
            auto record = controller->GetAchievementData(achievement.AchievementDictId());
            // The controller's own record is preferred. Only without one is the overview's entry
            // copied into a new shared object, so the card does not depend on the lifetime of the
            // overview data.
            card.SetAchievementData(record ? std::move(record)
                                           : std::make_shared<const Achievement>(achievement));
            _cards.emplace_back(card);
        }
    }
    // Cards and tiles are independent: a missing container, builder or data list skips just its
    // own block, and the loader is hidden in either case.
    if (auto* tiles = categoryView.Get(); tiles && categoryItem && overview.Categories) {
        const platform::engine::Ref<MainView> self(this);
        for (const auto& category : *overview.Categories) {
            auto& tile = categoryItem(*tiles);
            auto record = controller->GetCategoryState(category.CategorySlug);
            tile.SetCategory(record ? std::move(record)
                                    : std::make_shared<const Category>(category));
            // The tile's event may outlive this view, so the handler goes through a Ref and drops
            // the press if the view is gone.
            tile.PressCategoryItemEvent.Subscribe([self](const CategoryPtr& pressed) {
                if (auto* view = self.Get()) {
                    view->OnPressCategoryItem(pressed);
                }
            });
            _tiles.emplace_back(tile);
        }
    }
    if (auto* spinner = loader.Get()) {
        spinner->SetActive(false);
    }
    const platform::engine::Ref<MainView> self(this);
    // The rebuilds are staggered: the cards are marked after 2 frames, the categories 2 frames
    // after that. Each step checks the view again, as it may be destroyed in between.
    foundation::ExtensionMethods::DelayActionByFrame(
        *this,
        [self] {
            auto* view = self.Get();
            if (!view) {
                return;
            }
            MainViewRebuild(view->scrollView.Get());
            foundation::ExtensionMethods::DelayActionByFrame(
                *view,
                [self] {
                    if (auto* v = self.Get()) {
                        MainViewRebuild(v->categoryView.Get());
                    }
                },
                2);
        },
        2);
}

void MainView::OnPressCategoryItem(const CategoryPtr& category) {
    Feature::FireOnRunning(Feature::UiActionTypes::ShowBackButton);
    // A null category or a missing feature switches nothing.
    if (auto* feature = Feature::Instance(); feature && category) {
        feature->FireSwitchCategoryBySlug(category->CategorySlug);
    }
}

}  // namespace features::profile::Achievements
