/*
 * Ties the pagination dots and the timed page turns of the lobby banner together. Enabling the
 * list, adding or loading a teaser and removing one that has a dot all lead to SetPagination,
 * which marks one dot and restarts the delayed action that calls Turn. Turn moves the ScrollSnap
 * above the list, and the page it reports comes back into SetPagination, so each turn arms the
 * next.
 */
#include "features/lobby/lobbyteasers/RotationTeaserList.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/SwapButton.h"

namespace features::lobby {

using platform::engine::Object;

void RotationTeaserList::Start() {
    // The scene's design dots, taken before the base's start can add dots of its own.
    std::vector<Object*> designDots;
    if (paginationContainer) {
        designDots = paginationContainer->Children();
    }
    TeaserList::Start();
    for (auto* dot : designDots) {
        Object::Destroy(*dot);
    }
}

void RotationTeaserList::OnEnable() {
    SetPagination(0);
}

void RotationTeaserList::OnAdded(core::Teasers::Teaser&) {
    SetPagination(0);
}

void RotationTeaserList::OnLoaded(core::Teasers::Teaser& teaser) {
    if (CanPaginate()) {
        if (Object* dot = platform::engine::Instantiate(paginationPrefab, paginationContainer)) {
            _pagination.push_back({&teaser, dot});
        } else {
            foundation::Log::Error("Pagination dot template '" + paginationPrefab + "' not found",
                                   foundation::LogChannel::Lobby);
        }
    }
    SetPagination(0);
}

void RotationTeaserList::OnRemoved(core::Teasers::Teaser& teaser) {
    const auto it = std::find_if(_pagination.begin(), _pagination.end(),
                                 [&](const Page& page) { return page.teaser == &teaser; });
    // A teaser without a dot, such as one removed before it loaded, leaves the marked dot and the
    // pending turn as they are.
    if (it == _pagination.end()) {
        return;
    }
    const int removed = static_cast<int>(it - _pagination.begin());
    if (auto* dot = it->dot.Get()) {
        Object::Destroy(*dot);
    }
    _pagination.erase(it);
    // Signed, so an emptied list gives -1 and the clamp below yields page 0. With three dots,
    // removing position 2 leaves last = 1 and marks 1; removing position 0 marks 0.
    const int last = static_cast<int>(_pagination.size()) - 1;
    SetPagination(std::max(0, std::min(removed, last)));
}

void RotationTeaserList::SetPagination(int page) {
    for (std::size_t i = 0; i < _pagination.size(); ++i) {
        auto* dot = _pagination[i].dot.Get();
        auto* button = dot ? dot->GetComponent<ui::SwapButton>() : nullptr;
        if (button) {
            button->SetActive(static_cast<int>(i) == page);
        }
    }
    // Clearing first keeps a single turn pending however often this runs. It drops every delayed
    // action of the list, not just the turn.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    if (CanPaginate() && rotationTime > 0) {
        const platform::engine::Ref<RotationTeaserList> self(this);
        foundation::ExtensionMethods::DelayAction(
            *this,
            [self, page] {
                if (auto* list = self.Get()) {
                    list->Turn(page);
                }
            },
            rotationTime);
    }
}

void RotationTeaserList::Turn(int page) {
    auto* pager = GetObject().GetComponentInParent<platform::ui::ScrollSnap>();
    if (!pager) {
        foundation::Log::Error(
            "RotationTeaserList '" + GetObject().Name() + "' is missing a ScrollSnap on its parent",
            foundation::LogChannel::Lobby);
        return;
    }
    // With three dots page 1 goes to 2, and page 2 wraps to 0 because 3 > 2. With no dots the
    // bound is -1, so the result is 0.
    const int next = page + 1 > static_cast<int>(_pagination.size()) - 1 ? 0 : page + 1;
    const int shown = pager->CurrentPage();
    pager->GoToPage(next);
    // The view reports changes only; when it stays, the next turn is armed here.
    if (pager->CurrentPage() == shown) {
        SetPagination(shown);
    }
}

}  // namespace features::lobby
