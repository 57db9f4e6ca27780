/*
 * Listens for teasers being added or removed and, one fixed step later, forces the scroll
 * content's layout group to lay out its row again.
 */
#include "features/lobby/lobbyteasers/LobbyTeaserList.h"

#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace features::lobby {

void LobbyTeaserList::OnAdded(core::Teasers::Teaser&) {
    ReArrange();
}

void LobbyTeaserList::OnRemoved(core::Teasers::Teaser&) {
    ReArrange();
}

void LobbyTeaserList::ReArrange() {
    // The list may be destroyed before the delayed action runs, so the lambda holds a Ref and
    // checks it instead of capturing this.
    const platform::engine::Ref<LobbyTeaserList> self(this);
    foundation::ExtensionMethods::DelayActionNextFixedUpdate(*this, [self] {
        if (auto* list = self.Get()) {
            list->RefreshLayout();
        }
    });
}

void LobbyTeaserList::RefreshLayout() {
    auto* content = scrollRect ? scrollRect->Content() : nullptr;
    auto* layout = content
                       ? content->GetObject().GetComponent<platform::ui::HorizontalLayoutGroup>()
                       : nullptr;
    if (!layout) {
        return;
    }
    // The off and on pair is the trigger; setting true alone on an enabled group would change
    // nothing.
    layout->SetEnabled(false);
    layout->SetEnabled(true);
}

}  // namespace features::lobby
