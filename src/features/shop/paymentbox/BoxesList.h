#pragma once
// BoxesList: the payment box's chests in pages of pageCapacity, with one page dot per page and
// next and previous buttons (namespace features::shop::PaymentBox). Chests not on the shown
// page wait under hiddenBoxes; the shown ones stand under viewPort and play their entry
// animation animationDelay apart.
//
//   list.Initialize();
//   list.OnReachLastPage.Subscribe([&](const auto& chests) { grid.AddChildren(chests); });
//   list.CreateContent(chestObjects);        // page 1
//   list.NextPage();                         // with the defaults: the switch to the grid
//
// The page count is ceil(chests / pageCapacity), at most maxPages when limitPages. Asking for
// page maxPages raises OnReachLastPage with every chest (and, limited, shows nothing else);
// pages below 1 or above the count are refused. A page dot is on when its child "On" shows.
//
// Rules: main thread only. Clear drops every subscriber of OnReachLastPage.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::shop::PaymentBox {

class BoxesList : public platform::engine::Component {
public:
    using Objects = std::vector<platform::engine::Object*>;

    // --- Set in the scene
    bool limitPages = true;
    int maxPages = 2;
    int pageCapacity = 3;
    double animationDelay = 0.1;
    platform::engine::Ref<platform::engine::Object> viewPort;
    platform::engine::Ref<platform::engine::Object> hiddenBoxes;
    platform::engine::Ref<platform::engine::Object> paginationHolder;
    // Makes one page dot under the holder.
    std::function<platform::engine::Object&(platform::engine::Object& holder)> paginationPrefab;
    platform::engine::Ref<ui::DefaultButton> nextBtn;
    platform::engine::Ref<ui::DefaultButton> previousBtn;

    platform::engine::Event<const Objects&> OnReachLastPage;

    void Initialize();
    void CreateContent(const Objects& objects);
    void AddChild(platform::engine::Object& object, bool refreshPage);
    void ShowPageByIndex(int page);
    void NextPage() { ShowPageByIndex(_currentPageIndex + 1); }
    void PreviousPage() { ShowPageByIndex(_currentPageIndex - 1); }
    void OnSwipe();
    void Clear();

    int CurrentPageIndex() const { return _currentPageIndex; }
    int PageCount() const { return _pageCount; }
    Objects DisplayedItems() const;
    Objects Items() const;
    // Whether each page dot is on, in page order.
    std::vector<bool> DotStates() const;

private:
    void CreatePagination();
    void UpdateButtons();
    static void SetDot(platform::engine::Object* dot, bool on);

    std::vector<platform::engine::Ref<platform::engine::Object>> _displayedItems;
    std::vector<platform::engine::Ref<platform::engine::Object>> _items;
    std::vector<platform::engine::Ref<platform::engine::Object>> _pagination;
    platform::engine::Ref<platform::engine::Object> _currentPage;
    int _currentPageIndex = 1;
    int _pageCount = 1;
    bool _showAllBoxes = false;
    platform::engine::Subscription _next;
    platform::engine::Subscription _previous;
};

}  // namespace features::shop::PaymentBox
