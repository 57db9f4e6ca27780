/*
 * Keeps an ordered, keyed list of cells with at most one selected, and shows or hides the whole
 * grid by fading a CanvasGroup. Setup comes first: it fixes the scroll limit, stores the callback
 * and leaves the body hidden. AddItem then fills the grid, and the visible count drives
 * UpdatePlaceholders and UpdateScrollState. Both hiding methods drop the scroll subscription and
 * Show does not restore it, so UpdateScrollState must run again before positions are reported.
 */
#include "features/profile/profile/TabBody.h"

#include <algorithm>

#include "features/profile/profile/UnselectCosmeticButton.h"
#include "features/profile/profile/ViewItem.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace features::profile::ProfileV2 {

using platform::engine::Object;
using platform::engine::Ref;

int TabBody::GetMaxItems() {
    using foundation::ExtensionMethods::AspectRatio;
    return foundation::ExtensionMethods::GetCurrentAspectRatio() == AspectRatio::AR_21_9 ? 4 : 8;
}

// Cells go into the scroll content when there is one, otherwise straight under the body's own
// object.
Object& TabBody::Grid() const {
    auto* scroll = scrollRect.Get();
    auto* content = scroll ? scroll->Content() : nullptr;
    return content ? content->GetObject() : GetObject();
}

// A body without a CanvasGroup counts as fully opaque; SetAlpha adds the group when it is first
// needed.
double TabBody::Alpha() const {
    const auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    return group ? group->Alpha() : 1;
}

void TabBody::SetAlpha(double alpha) {
    auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    (group ? *group : GetObject().AddComponent<platform::ui::CanvasGroup>()).SetAlpha(alpha);
}

void TabBody::Setup(GroupType group, std::function<void(double)> scrollCallback) {
    _maxItems = GetMaxItems();
    if (auto* none = unselectBtn.Get()) {
        none->GetObject().SetActive(canUnselect);
        if (canUnselect) {
            none->SetInteractable(true);
            none->SetGroup(group);
            // Nothing is selected yet, so the none cell starts as the one that is on.
            none->Select();
        }
    }
    _scrollCallback = std::move(scrollCallback);
    HideImmediately();
    ScrollToTop();
}

bool TabBody::AddItem(const std::string& key, ViewItem& item, bool selected) {
    if (Find(key)) {
        return false;
    }
    item.GetObject().SetParent(&Grid(), false);
    item.GetObject().GetTransform().SetLocalScale({1, 1, 1});
    // Read before the append, so the first cell gets 0 and the index equals its place in _items.
    item.ItemIndex = _items.size();
    _items.emplace_back(key, Ref<ViewItem>(item));
    if (selected) {
        SelectItem(item);
    }
    if (auto* none = unselectBtn.Get(); none && canUnselect) {
        // Keeps the none cell at the head of the grid after each insertion.
        none->GetObject().SetAsFirstSibling();
    }
    // Has to follow the append: the new cell is then counted, and the placeholders move back
    // behind it.
    UpdatePlaceholders(VisibleCount());
    return true;
}

ViewItem* TabBody::Find(const std::string& key) const {
    const auto it = std::find_if(_items.begin(), _items.end(),
                                 [&key](const auto& entry) { return entry.first == key; });
    return it == _items.end() ? nullptr : it->second.Get();
}

// Cells whose Ref no longer resolves are left out, so a position in this list can differ from
// ItemIndex.
std::vector<ViewItem*> TabBody::Items() const {
    std::vector<ViewItem*> items;
    for (const auto& [key, item] : _items) {
        if (auto* cell = item.Get()) {
            items.push_back(cell);
        }
    }
    return items;
}

std::size_t TabBody::VisibleCount() const {
    std::size_t count = 0;
    for (auto* item : Items()) {
        count += item->IsVisible() ? 1 : 0;
    }
    return count;
}

void TabBody::SelectItem(ViewItem& item) {
    // The identity check keeps a repeated selection from switching the same cell off and on again.
    if (auto* previous = _selectedItem.Get(); previous && previous != &item) {
        previous->SetSelected(false);
    }
    _selectedItem = Ref<ViewItem>(item);
    item.SetSelected(true);
    if (auto* none = unselectBtn.Get(); none && canUnselect) {
        none->Unselect();
    }
}

void TabBody::SelectNone() {
    if (auto* previous = _selectedItem.Get()) {
        previous->SetSelected(false);
    }
    _selectedItem = {};
    if (auto* none = unselectBtn.Get(); none && canUnselect) {
        none->Select();
    }
}

void TabBody::UpdatePlaceholders(std::size_t visibleItems) {
    const std::size_t n = visibleItems + (canUnselect ? 1 : 0);
    // Two visible cells and the none cell give n = 3, so one placeholder shows. The range test
    // also keeps the unsigned 4 - n from wrapping.
    const std::size_t shown = n >= 1 && n <= 3 ? 4 - n : 0;
    std::size_t index = 0;
    for (auto* holder : {placeHolder1.Get(), placeHolder2.Get(), placeHolder3.Get()}) {
        if (holder) {
            // Sending each to the end in turn leaves them after the cells in the order 1, 2, 3.
            holder->SetAsLastSibling();
            holder->SetActive(index < shown);
        }
        // Advances for an absent placeholder too, so the next one does not take over its slot.
        ++index;
    }
}

void TabBody::UpdateScrollState(std::size_t visibleItems) {
    const std::size_t n = visibleItems + (canUnselect ? 1 : 0);
    // With a limit of 8 and a none cell, 7 visible items give 8 and stay fixed, while 8 give 9 and
    // scroll.
    _canScroll = n > static_cast<std::size_t>(_maxItems);
    auto* scroll = scrollRect.Get();
    if (scroll) {
        scroll->SetVertical(_canScroll);
    }
    if (!_canScroll || !scroll) {
        _scroll.Reset();
        return;
    }
    // A live subscription is kept, so repeated calls do not replace it. The handler holds a bare
    // this, which relies on _scroll being reset in OnDestroy.
    if (!_scroll.Active()) {
        _scroll =
            scroll->OnValueChanged.SubscribeScoped([this](platform::engine::Vector2 position) {
                if (_scrollCallback) {
                    _scrollCallback(position.y);
                }
            });
    }
}

void TabBody::ScrollToTop() {
    if (auto* scroll = scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1);
    }
}

void TabBody::Show(std::function<void()> onShown) {
    // A Hide still fading would otherwise finish later and deactivate the body being shown.
    platform::tween::Tweens::Kill(*this);
    ScrollToTop();
    GetObject().SetActive(true);
    SetAlpha(0);
    const Ref<TabBody> self(*this);
    platform::tween::Tweens::Float(0, 1, FadeSeconds,
                                   [self](double alpha) {
                                       if (auto* body = self.Get()) {
                                           body->SetAlpha(alpha);
                                       }
                                   })
        .SetTarget(*this)
        .OnComplete(std::move(onShown));
}

void TabBody::Hide() {
    platform::tween::Tweens::Kill(*this);
    ScrollToTop();
    _scroll.Reset();
    const Ref<TabBody> self(*this);
    // Starts at the current alpha, so hiding during a fade-in at 0.4 goes from 0.4 to 0 without a
    // flash; the time stays FadeSeconds.
    platform::tween::Tweens::Float(Alpha(), 0, FadeSeconds,
                                   [self](double alpha) {
                                       if (auto* body = self.Get()) {
                                           body->SetAlpha(alpha);
                                       }
                                   })
        .SetTarget(*this)
        .OnComplete([self] {
            // Deactivated only once the fade ends, since an inactive body could not be seen
            // fading.
            if (auto* body = self.Get()) {
                body->GetObject().SetActive(false);
            }
        });
}

void TabBody::HideImmediately() {
    platform::tween::Tweens::Kill(*this);
    _scroll.Reset();
    SetAlpha(0);
    GetObject().SetActive(false);
}

void TabBody::OnDestroy() {
    platform::tween::Tweens::Kill(*this);
    _scroll.Reset();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
