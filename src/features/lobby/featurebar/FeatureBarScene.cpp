/*
 * Switches the feature bar between a two-row layout with a big-teaser area and a three-row layout
 * without one. Initialize picks the big list by screen shape, subscribes to teaser changes and
 * lays out once. After that each added or removed teaser runs UpdateLayout, which works everything
 * out again from the manager's current count.
 */
#include "features/lobby/featurebar/FeatureBarScene.h"

#include "core/config/Device.h"
#include "core/feature/TeaserManager.h"
#include "features/lobby/featurebar/FeatureTeaserList.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby {

using platform::engine::Object;

void FeatureBarScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const bool phone = core::app::Device::IsPhoneAspectRatio();
    if (!phone) {
        if (auto* list = tabletBigTeaserList.Get()) {
            list->SetActive(true);
        }
    } else if (auto* list = phoneBigTeaserList.Get()) {
        list->SetActive(true);
    }
    if (auto* list = teaserList.Get()) {
        list->PlaySlideAnimation();
    }
    if (auto* manager = core::feature::TeaserManager::Running()) {
        // The callback holds a Ref instead of a bare this, so an event that comes after the scene
        // is gone does nothing.
        const platform::engine::Ref<FeatureBarScene> self(this);
        auto update = [self](core::feature::BaseTeaserable&) {
            if (auto* scene = self.Get()) {
                scene->UpdateLayout();
            }
        };
        _added = manager->Added.SubscribeScoped(update);
        _removed = manager->Removed.SubscribeScoped(update);
    }
    // The events report later changes only, so the teasers already present need this first pass.
    // Without a manager it still runs and gives the three-row layout.
    UpdateLayout();
}

void FeatureBarScene::OnDestroy() {
    _added.Reset();
    _removed.Reset();
    SceneController::OnDestroy();
}

void FeatureBarScene::UpdateLayout() {
    auto* manager = core::feature::TeaserManager::Running();
    const bool big = manager && manager->CountTeaser(core::feature::TeaserType::Big) > 0;
    if (auto* area = bigTeaser.Get()) {
        area->SetActive(big);
    }
    if (auto* separator = twoLineSeparator.Get()) {
        separator->SetActive(big);
    }
    if (auto* separator = threeLineSeparator.Get()) {
        separator->SetActive(!big);
    }
    if (auto* list = teaserList.Get()) {
        if (auto* grid = list->Grid()) {
            grid->SetConstraintCount(big ? TwoLineRows : ThreeLineRows);
        }
    }
    // There is one scroll content for both layouts; it is moved into the container in use and
    // stretched to it after the move.
    Object* container = big ? twoLineContainer.Get() : threeLineContainer.Get();
    if (auto* content = scrollContent.Get(); content && container) {
        content->SetParent(container, false);
        platform::ui::EnsureRect(*content).StretchToParent();
    }
    // Runs after the content has moved, so the separator ends up as the first child whatever place
    // the content took.
    if (auto* separator = big ? twoLineSeparator.Get() : threeLineSeparator.Get()) {
        separator->SetAsFirstSibling();
    }
}

void FeatureBarScene::SortByNotification() {
    if (auto* list = teaserList.Get()) {
        list->Sort(FeatureTeaserList::SortingType::Alert);
    }
}

void FeatureBarScene::SortByDefault() {
    if (auto* list = teaserList.Get()) {
        list->Sort(FeatureTeaserList::SortingType::Default);
    }
}

}  // namespace features::lobby
