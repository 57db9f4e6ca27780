#pragma once
// MainView: the album's main list (namespace features::collection::Symbols): the Upcoming
// books, then the Active and Expired ones, then the Closed ones, each group under its divider
// ("symbols.seperator_upcoming", "..._active", "..._closed") and only when it has books. A
// cover's tap raises BookOpened.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <vector>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class ScrollRect;
}

namespace features::collection::Symbols {

class BookListEntry;
class Divider;

class MainView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;
    std::function<BookListEntry&(platform::engine::Object& parent)> bookListPrefab;
    std::function<Divider&(platform::engine::Object& parent)> mainDivider;

    platform::engine::Event<const Book&> BookOpened;

    void InstantiateBooks(const std::vector<Book>& books);
    // Scrolls the entry of that book into the view; nothing without one.
    void ScrollToBook(const std::string& slug);
    const std::vector<platform::engine::Ref<BookListEntry>>& Entries() const {
        return _bookInstances;
    }
    // The divider slugs and book slugs in list order.
    std::vector<std::string> Layout() const { return _layout; }

private:
    std::vector<platform::engine::Ref<BookListEntry>> _bookInstances;
    std::vector<platform::engine::Subscription> _clicks;
    std::vector<std::string> _layout;
};

}  // namespace features::collection::Symbols
