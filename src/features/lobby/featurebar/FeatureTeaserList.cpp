/*
 * Orders the teasers of the feature bar's grid by news or by priority and staggers their slide-in.
 * Sort with a type stores the mode, reorders the holders and then starts the animation, which must
 * come last because it takes its delays from the new order.
 */
#include "features/lobby/featurebar/FeatureTeaserList.h"

#include <algorithm>
#include <vector>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/IFeature.h"
#include "core/feature/Teaser.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"

namespace features::lobby {

namespace {

bool HasNews(const ui::TeaserHolder& holder) {
    // The cast gives null for a missing teaserable or one that is no IFeature, so such a holder
    // counts as having no news.
    auto* feature = dynamic_cast<core::feature::IFeature*>(holder.Teaser()->AssociatedTeaserable());
    return feature && feature->HasNotification();
}

}  // namespace

platform::ui::GridLayoutGroup* FeatureTeaserList::Grid() {
    if (!_grid) {
        _grid = GetObject().GetComponent<platform::ui::GridLayoutGroup>();
    }
    return _grid.Get();
}

void FeatureTeaserList::Sort(SortingType type) {
    sortingType = type;
    if (type == SortingType::Alert) {
        SortAlert();
    } else {
        Sort();
    }
    PlaySlideAnimation();
}

void FeatureTeaserList::SortAlert() {
    std::vector<ui::TeaserHolder*> sorted = SortedHolders();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ui::TeaserHolder* a, const ui::TeaserHolder* b) {
                         const bool newsA = HasNews(*a);
                         const bool newsB = HasNews(*b);
                         if (newsA != newsB) {
                             return newsA;
                         }
                         return a->Teaser()->Priority() < b->Teaser()->Priority();
                     });
    SetSortedHolders(std::move(sorted));
}

void FeatureTeaserList::PlaySlideAnimation() {
    auto* grid = Grid();
    // At least 1, because the remainder by columns below would otherwise divide by zero.
    const std::size_t columns =
        grid ? static_cast<std::size_t>(std::max(1, grid->ConstraintCount())) : 1;
    int step = 0;
    const auto& sorted = SortedHolders();
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        sorted[k]->PlaySlideAnimation(SlideSeconds, SlideStepSeconds * static_cast<float>(step));
        // With 2 columns, holder 0 starts at 0 s and raises step to 1; holders 1 and 2 start at
        // 0.06 s, and holders 3 and 4 at 0.12 s.
        if (k % columns == 0) {
            ++step;
        }
    }
}

}  // namespace features::lobby
