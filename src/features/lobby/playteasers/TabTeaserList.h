#pragma once
// TabTeaserList: the play scene's strip of small feature tabs at one screen edge (namespace
// features::lobby), a TeaserList of the kind the scene sets: Tab for the left edge, TabRight
// for the right one. It counts the tabs whose views have loaded, so that the play scene can
// make room for them.
//
//   auto& left = BuildTabTeaserList(playCanvas, TeaserType::Tab);
//   left.TeasersUpdated.Subscribe([&](int count) { page.SetLeftInset(count > 0); });
//   left.TeaserClicked.Subscribe([&](BaseTeaserable& f) { gameTeaser.Activate(f); });
//
// A teaser joins the count when its view has loaded and leaves it when it is removed; each
// change raises TeasersUpdated with the new count. A teaser removed before its view loaded
// changes nothing.
//
// Rules: main thread only.

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/teasers/TeaserList.h"

namespace features::lobby {

class TabTeaserList : public ui::TeaserList {
public:
    platform::engine::Event<int> TeasersUpdated;

    int TeaserCount() const { return static_cast<int>(_teaserInstances.size()); }
    const std::vector<std::shared_ptr<core::Teasers::Teaser>>& TeaserInstances() const {
        return _teaserInstances;
    }

protected:
    void OnLoaded(core::Teasers::Teaser& teaser) override;
    void OnRemoved(core::Teasers::Teaser& teaser) override;

private:
    std::vector<std::shared_ptr<core::Teasers::Teaser>> _teaserInstances;
};

}  // namespace features::lobby
