/*
 * Keeps the teasers whose views have loaded and raises the new count after each change. OnLoaded
 * shares ownership through shared_from_this, so a teaser must already be held by a shared_ptr.
 */
#include "features/lobby/playteasers/TabTeaserList.h"

#include <algorithm>

#include "core/feature/Teaser.h"

namespace features::lobby {

void TabTeaserList::OnLoaded(core::Teasers::Teaser& teaser) {
    _teaserInstances.push_back(teaser.shared_from_this());
    TeasersUpdated.Raise(TeaserCount());
}

void TabTeaserList::OnRemoved(core::Teasers::Teaser& teaser) {
    const auto it = std::find_if(_teaserInstances.begin(), _teaserInstances.end(),
                                 [&](const auto& shown) { return shown.get() == &teaser; });
    // Removed before its view loaded: it was never counted, so no event is raised.
    if (it == _teaserInstances.end()) {
        return;
    }
    _teaserInstances.erase(it);
    TeasersUpdated.Raise(TeaserCount());
}

}  // namespace features::lobby
