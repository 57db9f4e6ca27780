#pragma once
// LobbyTeaserList: the lobby's horizontal strip of teasers inside a scroll view (namespace
// features::lobby). When a teaser comes or goes the strip is laid out anew at the next fixed
// step (ReArrange): the horizontal layout group on the scroll view's content is switched off
// and on again, which rebuilds it with the changed set of holders.
//
//   auto& strip = content.AddComponent<LobbyTeaserList>();   // set in the scene:
//   strip.type = TeaserType::Lobby;
//   strip.scrollRect = &view;                                // its content holds the teasers
//
// Rules: main thread only. Without a scroll view, a content or a horizontal layout group on it
// the refresh does nothing. The wait is a delayed action of the list.

#include "ui/teasers/TeaserList.h"

namespace platform::ui {
class ScrollRect;
}

namespace features::lobby {

class LobbyTeaserList : public ui::TeaserList {
public:
    // --- Set in the scene
    platform::ui::ScrollRect* scrollRect = nullptr;

    // Runs RefreshLayout after the next fixed step.
    void ReArrange();
    void RefreshLayout();

protected:
    void OnRemoved(core::Teasers::Teaser& teaser) override;
    void OnAdded(core::Teasers::Teaser& teaser) override;
};

}  // namespace features::lobby
