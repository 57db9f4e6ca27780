#pragma once
// FeatureTeaserList: the grid of feature teasers in the feature bar (namespace
// features::lobby), a TeaserList whose holders sit in a grid layout on the same object. It
// sorts by priority or by alerts and lets the holders slide in row by row.
//
//   auto& grid = content.AddComponent<FeatureTeaserList>();   // with a GridLayoutGroup
//   grid.type = TeaserType::Feature;
//   grid.Sort(FeatureTeaserList::SortingType::Alert);         // news first, then slide in
//
// SortAlert: features with news (IFeature::HasNotification) first, each group by the
// teasers' priority, ascending; equals keep their order. Sort(Default) is the list's own
// priority sort. Both then slide in: with c the grid's constraint count, holder 0 starts at
// once, holders 1 to c after 0.06 s, c + 1 to 2c after 0.12 s and so on, each over 0.6 s.
// A teaser added later is placed by the priority sort.
//
// Rules: main thread only. Without a grid the slide-in counts one column.

#include "ui/teasers/TeaserList.h"

namespace platform::ui {
class GridLayoutGroup;
}

namespace features::lobby {

class FeatureTeaserList : public ui::TeaserList {
public:
    enum class SortingType { Default = 0, Alert = 1 };

    static constexpr float SlideSeconds = 0.6f;
    static constexpr float SlideStepSeconds = 0.06f;

    // --- Set in the scene
    SortingType sortingType = SortingType::Default;

    using ui::TeaserList::Sort;
    void Sort(SortingType type);
    void SortAlert();
    void PlaySlideAnimation();
    // The grid layout on the list's object, looked up on first use; null without one.
    platform::ui::GridLayoutGroup* Grid();

private:
    platform::engine::Ref<platform::ui::GridLayoutGroup> _grid;
};

}  // namespace features::lobby
