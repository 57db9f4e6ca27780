#pragma once
// HistoryView: the album's history (namespace features::collection::Symbols): the books grouped
// by start year, newest first, each year with a button in the year strip, a divider showing
// the year and a grid of its books (3 columns below a screen ratio of 1.4, else 2). A cover's
// tap raises BookOpened.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <map>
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

class Divider;
class HistoryBook;
class YearEntry;

class HistoryView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::ScrollRect> headerScrollRect;
    platform::engine::Ref<platform::ui::ScrollRect> bookScrollRect;
    std::function<HistoryBook&(platform::engine::Object& parent)> historyBookPrefab;
    // A grid with that many columns.
    std::function<platform::engine::Object&(platform::engine::Object& parent, int columns)>
        bookContainerPrefab;
    std::function<Divider&(platform::engine::Object& parent)> divider;
    std::function<YearEntry&(platform::engine::Object& parent)> yearEntry;

    platform::engine::Event<const Book&> BookOpened;

    // columns: AlbumLists::HistoryColumns of the screen.
    void InstantiateBooks(const std::vector<Book>& books, int columns);
    void ScrollToYear(std::int32_t year);
    void ScrollToBook(const std::string& slug);
    void ScrollToBoosterBook();

    const std::vector<platform::engine::Ref<HistoryBook>>& Books() const { return _historyBooks; }
    // Where the last scroll went: "year 2023", "book b" or "" before any.
    const std::string& ScrollTarget() const { return _scrollTarget; }

private:
    void ScrollTo(platform::engine::Object& target, bool middleLeft, std::string name);

    std::vector<platform::engine::Ref<HistoryBook>> _historyBooks;
    std::map<std::int32_t, platform::engine::Ref<Divider>> _yearDividerDict;
    std::vector<platform::engine::Subscription> _clicks;
    std::string _scrollTarget;
};

}  // namespace features::collection::Symbols
