#pragma once
// RotationTeaserList: the lobby's rotating banner (namespace features::lobby). A TeaserList
// inside a paging scroll view (platform::ui::ScrollSnap on an object above it) that shows one
// teaser at a time, with a dot per loaded teaser and a page turn every rotationTime seconds.
//
//   auto& banner = content.AddComponent<RotationTeaserList>();   // set in the scene:
//   banner.type = TeaserType::Rotation;
//   banner.paginationContainer = &dots;
//   banner.paginationPrefab = "lobby/prefabs/paginationdot";      // a SwapButton template
//   banner.rotationTime = 5;
//   pager.PageChanged.Subscribe([&](int page) { banner.SetPagination(page); });
//
// Dots. When the list starts, the dots the scene laid out under the container are destroyed.
// Each teaser whose view has loaded gets a dot, in load order; a removed teaser's dot goes.
// SetPagination(page) marks the dot at that position as the shown one (SwapButton active, the
// others inactive): dots are positional, in load order, not in the order of the pages.
//
// Turning. SetPagination also clears the list's pending turn and, with a dot template, a
// container and rotationTime > 0, arms the next: rotationTime seconds later the scroll view
// goes to page + 1, or back to 0 past the last dot. The view reports the page it went to
// through the scene's binding, which arms the next turn; when the view stays where it was (it
// reports no change) the list marks the page it shows and arms the next turn itself. The list marks
// page 0 when it is enabled and whenever a teaser is added or loaded; a removal marks the position
// of the removed dot, or the last one when that was the last. Without a scroll view above the list
// a turn logs an error on "lobby" and nothing turns.
//
// Rules: main thread only. The turn timer is a delayed action of the list (it stops while the
// list is inactive).

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/teasers/TeaserList.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class RotationTeaserList : public ui::TeaserList {
public:
    struct Page {
        // Identifies the teaser only; never dereferenced.
        const core::Teasers::Teaser* teaser = nullptr;
        platform::engine::Ref<platform::engine::Object> dot;
    };

    // --- Set in the scene
    platform::engine::Object* paginationContainer = nullptr;
    // Object-template address of a dot (a SwapButton); empty: no dots and no turning.
    std::string paginationPrefab;
    // Seconds between automatic page turns; 0 or less: no turning.
    float rotationTime = 5;

    void SetPagination(int page);

    const std::vector<Page>& Pagination() const { return _pagination; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnLoaded(core::Teasers::Teaser& teaser) override;
    void OnRemoved(core::Teasers::Teaser& teaser) override;
    void OnAdded(core::Teasers::Teaser& teaser) override;

private:
    bool CanPaginate() const { return !paginationPrefab.empty() && paginationContainer; }
    void Turn(int page);

    std::vector<Page> _pagination;
};

}  // namespace features::lobby
