#pragma once
// TeaserList: shows every teaser of one kind under its own object (namespace ui), each in a
// TeaserHolder ordered by priority. The lobby's lists, the feature bar and the play scene's
// tab lists derive from it.
//
//   auto& list = strip.AddComponent<TeaserList>();   // set in the scene:
//   list.type = TeaserType::Lobby;
//   list.loaderPrefab = "common/prefabs/TeaserLoader";
//   list.TeaserClicked.Subscribe([](BaseTeaserable& feature) { ... });
//
// When it starts it adds the teasers the teaser manager gives for its kind, then those of
// every teaserable added later. Adding a teaser: a holder with the loader (a teaser with the
// same address and teaserable as a shown one is skipped), the line "<kind> Teaser added to
// list. <address>" on "teasersystem", a Sort, then the view's load. When the view arrives it
// replaces the loader (Big views are stretched over the holder) and its button's clicks
// raise TeaserClicked after the view's own handling; a loaded object without a DefaultTeaser
// logs an error on "eventsystem" and is destroyed, the loader stays. A removed teaser's holder
// leaves Holders and SortedHolders at once and its object is destroyed.
//
// Order: SortedHolders are the holders by the teasers' Priority, ascending, equal priorities
// in insertion order; each holder object takes the child position of its rank.
//
// Rules: main thread only. Subclasses hook in through Start (which must call this one), Sort,
// OnLoaded, OnRemoved and OnAdded, and may reorder through SetSortedHolders.

#include <memory>
#include <string>
#include <vector>

#include "core/feature/TeaserType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/teasers/TeaserHolder.h"

namespace core::feature {
class BaseTeaserable;
}

namespace ui {

class TeaserList : public platform::engine::Component {
public:
    // --- Set in the scene
    // Object-template address of the loading placeholder; empty: no loader.
    std::string loaderPrefab;
    // The tallest a view may stand in a place without a size of its own; 0: as tall as it is.
    double placeHeight = 0;
    core::feature::TeaserType type = core::feature::TeaserType::Lobby;
    bool clearContentOnAwake = true;

    platform::engine::Event<core::feature::BaseTeaserable&> TeaserClicked;

    const std::vector<std::shared_ptr<TeaserHolder>>& Holders() const { return _holders; }
    const std::vector<TeaserHolder*>& SortedHolders() const { return _sortedHolders; }

    void AddTeaser(const std::shared_ptr<core::Teasers::Teaser>& teaser);
    // Empties the holders and destroys every child object of the list.
    void Clear();
    virtual void Sort();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Takes another order of the holders as SortedHolders (each a holder of this list); each
    // holder object takes the child position of its rank.
    void SetSortedHolders(std::vector<TeaserHolder*> sorted);

    virtual void OnLoaded(core::Teasers::Teaser& /*teaser*/) {}
    virtual void OnRemoved(core::Teasers::Teaser& /*teaser*/) {}
    virtual void OnAdded(core::Teasers::Teaser& /*teaser*/) {}

private:
    void OnTeaserableAdded(core::feature::BaseTeaserable& teaserable);
    void OnViewLoaded(const std::shared_ptr<TeaserHolder>& holder, platform::engine::Object& view);
    void OnTeaserRemoved(TeaserHolder* holder);

    std::vector<std::shared_ptr<TeaserHolder>> _holders;
    std::vector<TeaserHolder*> _sortedHolders;
    // One per holder, in the order of _holders.
    std::vector<platform::engine::Subscription> _removed;
    platform::engine::Subscription _added;
};

}  // namespace ui
