/*
 * Keeps the added objects in one list and shows them a page at a time by moving them between two
 * parents, hiddenBoxes and viewPort. Initialize resets the lists and binds the buttons;
 * CreateContent then adds the objects, makes the dots and shows the current page. Later page
 * changes run through ShowPageByIndex, which also raises OnReachLastPage, so a subscriber that
 * must not miss the first raise has to be in place before CreateContent.
 */
#include "features/shop/paymentbox/BoxesList.h"

#include <algorithm>

#include "features/shop/paymentbox/IListElement.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/DefaultButton.h"

namespace features::shop::PaymentBox {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

// Leaves out references that no longer give an object, so the result can be shorter than the input
// and its positions need not match the stored ones.
BoxesList::Objects Live(const std::vector<Ref<Object>>& refs) {
    BoxesList::Objects objects;
    for (const auto& ref : refs) {
        if (auto* object = ref.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

void SetButton(const Ref<ui::DefaultButton>& button, bool visible) {
    if (auto* target = button.Get()) {
        target->GetObject().SetActive(visible);
    }
}

}  // namespace

void BoxesList::Initialize() {
    _displayedItems.clear();
    _items.clear();
    _pagination.clear();
    // The click handlers hold a Ref, not a bare pointer, and do nothing when it no longer gives a
    // list.
    const Ref<BoxesList> self(*this);
    if (auto* next = nextBtn.Get()) {
        _next = next->onClickEvent.SubscribeScoped([self] {
            if (auto* list = self.Get()) {
                list->NextPage();
            }
        });
    }
    if (auto* previous = previousBtn.Get()) {
        _previous = previous->onClickEvent.SubscribeScoped([self] {
            if (auto* list = self.Get()) {
                list->PreviousPage();
            }
        });
    }
    _currentPageIndex = 1;
    _pageCount = 1;
    _currentPage = {};
}

BoxesList::Objects BoxesList::DisplayedItems() const {
    return Live(_displayedItems);
}

BoxesList::Objects BoxesList::Items() const {
    return Live(_items);
}

std::vector<bool> BoxesList::DotStates() const {
    std::vector<bool> states;
    for (auto* dot : Live(_pagination)) {
        auto* on = dot->Find("On");
        states.push_back(on && on->ActiveSelf());
    }
    return states;
}

void BoxesList::SetDot(Object* dot, bool on) {
    if (!dot) {
        return;
    }
    if (auto* child = dot->Find("On")) {
        child->SetActive(on);
    }
}

void BoxesList::AddChild(Object& object, bool refreshPage) {
    // A second entry for the same object would take another slot and raise the page count, so a
    // known object is ignored, even when refreshPage is set.
    const bool known = std::any_of(_items.begin(), _items.end(),
                                   [&](const Ref<Object>& item) { return item.Get() == &object; });
    if (known) {
        return;
    }
    _items.emplace_back(object);
    object.SetParent(hiddenBoxes.Get(), false);
    auto& transform = object.GetTransform();
    transform.SetLocalScale({1, 1, 1});
    auto position = transform.LocalPosition();
    position.z = 0;
    transform.SetLocalPosition(position);
    const int count = static_cast<int>(_items.size());
    // Integer division rounded up: 7 items at capacity 3 give (7 + 2) / 3 = 3 pages, which
    // limitPages with maxPages 2 cuts to 2. pageCapacity must not be 0.
    _pageCount = (count + pageCapacity - 1) / pageCapacity;
    if (limitPages) {
        _pageCount = std::min(_pageCount, maxPages);
    }
    if (refreshPage) {
        ShowPageByIndex(_currentPageIndex);
    }
}

void BoxesList::CreateContent(const Objects& objects) {
    // The page is shown once, after the loop, so entry animations do not restart per item, and the
    // dots are made from the final page count. The pointers must not be null, as each is
    // dereferenced.
    for (auto* object : objects) {
        AddChild(*object, false);
    }
    CreatePagination();
    ShowPageByIndex(_currentPageIndex);
}

void BoxesList::CreatePagination() {
    // A single page needs no navigation, so the row is centred instead. UpdateButtons returns
    // early below two pages, which keeps both buttons hidden.
    if (_pageCount <= 1) {
        SetButton(nextBtn, false);
        SetButton(previousBtn, false);
        if (auto* port = viewPort.Get()) {
            if (auto* layout = port->GetComponent<platform::ui::HorizontalLayoutGroup>()) {
                layout->SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
                auto padding = layout->Padding();
                padding.left = 0;
                layout->SetPadding(padding);
            }
        }
    }
    auto* holder = paginationHolder.Get();
    if (!holder || !paginationPrefab) {
        return;
    }
    for (int i = 0; i < _pageCount; ++i) {
        Object& dot = paginationPrefab(*holder);
        SetDot(&dot, false);
        _pagination.emplace_back(dot);
    }
    const auto index = static_cast<std::size_t>(_currentPageIndex - 1);
    if (index < _pagination.size()) {
        _currentPage = _pagination[index];
        SetDot(_currentPage.Get(), true);
    }
}

void BoxesList::ShowPageByIndex(int page) {
    // This test precedes the range check, so asking for maxPages raises the event even when fewer
    // pages exist. With limitPages and maxPages 2, asking for page 2 leaves page 1 on display and
    // the current index at 1.
    if (page == maxPages) {
        OnReachLastPage.Raise(Items());
        if (limitPages) {
            return;
        }
    }
    if (page < 1 || page > _pageCount) {
        return;
    }
    _currentPageIndex = page;
    for (auto* shown : Live(_displayedItems)) {
        shown->SetParent(hiddenBoxes.Get(), false);
    }
    _displayedItems.clear();
    SetDot(_currentPage.Get(), false);
    const auto dotIndex = static_cast<std::size_t>(page - 1);
    // Without dots the empty Ref makes SetDot do nothing.
    _currentPage = dotIndex < _pagination.size() ? _pagination[dotIndex] : Ref<Object>();
    SetDot(_currentPage.Get(), true);
    // Page 2 at capacity 3 covers indices 3 to 5, with delays of 0, 0.1 and 0.2 s at the default
    // animationDelay. An item that is gone is skipped but keeps its slot, so later delays do not
    // shift.
    const auto first = static_cast<std::size_t>((page - 1) * pageCapacity);
    for (std::size_t i = first; i < first + static_cast<std::size_t>(pageCapacity); ++i) {
        auto* item = i < _items.size() ? _items[i].Get() : nullptr;
        if (!item) {
            continue;
        }
        item->SetParent(viewPort.Get(), false);
        _displayedItems.emplace_back(*item);
        for (auto* element : item->GetComponents<IListElement>()) {
            element->OnDisplayedAnimation(animationDelay * static_cast<double>(i - first));
        }
    }
    // Page 1 of an empty list also gets here, because the page count starts at 1; the event then
    // carries no items.
    if (_displayedItems.empty()) {
        OnReachLastPage.Raise(Items());
    }
    UpdateButtons();
}

void BoxesList::UpdateButtons() {
    if (_pageCount < 2) {
        return;
    }
    SetButton(previousBtn, _currentPageIndex != 1);
    if (_pageCount < maxPages && _currentPageIndex == maxPages - 1) {
        SetButton(nextBtn, false);
        _showAllBoxes = true;
    } else {
        SetButton(nextBtn, true);
    }
}

void BoxesList::OnSwipe() {
    // The flag set by UpdateButtons is used up here, so further swipes raise nothing until it is
    // set again.
    if (_showAllBoxes) {
        OnReachLastPage.Raise(Items());
        _showAllBoxes = false;
    }
}

void BoxesList::Clear() {
    // Destroys the objects themselves, so pointers obtained earlier from Items or DisplayedItems
    // must not be used afterwards.
    for (auto* dot : Live(_pagination)) {
        Object::Destroy(*dot);
    }
    for (auto* item : Live(_items)) {
        Object::Destroy(*item);
    }
    _pagination.clear();
    _items.clear();
    _displayedItems.clear();
    _currentPage = {};
    OnReachLastPage.Clear();
}

}  // namespace features::shop::PaymentBox
