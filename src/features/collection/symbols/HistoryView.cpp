/*
 * Builds the history page and scrolls it to a year or a book. InstantiateBooks walks the books
 * once, making a year button, a divider and a grid per run of equal years, and keeps Refs to the
 * dividers and entries. The ScrollTo methods search those Refs, so they find nothing until the
 * books have been made. Taps on year buttons scroll this view, while taps on covers are passed on
 * through BookOpened.
 */
#include "features/collection/symbols/HistoryView.h"

#include "features/collection/symbols/AlbumLists.h"
#include "features/collection/symbols/BookCover.h"
#include "features/collection/symbols/BookListEntry.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"

namespace features::collection::Symbols {

namespace {

// The object new children go under, or null when the scroll view is unset or has no content.
platform::engine::Object* ContentOf(const platform::engine::Ref<platform::ui::ScrollRect>& scroll) {
    auto* view = scroll.Get();
    return view && view->Content() ? &view->Content()->GetObject() : nullptr;
}

}  // namespace

void HistoryView::InstantiateBooks(const std::vector<Book>& books, int columns) {
    auto* strip = ContentOf(headerScrollRect);
    auto* list = ContentOf(bookScrollRect);
    // Everything needed is checked before the first object is made, so a missing piece leaves the
    // page empty rather than half built.
    if (!strip || !list || !historyBookPrefab || !bookContainerPrefab || !divider || !yearEntry) {
        return;
    }
    // The index has no step here because the inner loop advances it. That loop takes at least the
    // book that set the year, so the walk always moves on. Start years 2024, 2024, 2023 give two
    // buttons and two dividers, with grids of two books and one. Books of one year must be
    // adjacent: a year that came back later would get a second button and divider, and the map
    // would keep the later divider.
    for (std::size_t i = 0; i < books.size();) {
        const int year = AlbumLists::StartYear(books[i]);
        auto& button = yearEntry(*strip);
        button.SetYear(year);
        const platform::engine::Ref<HistoryView> self(this);
        // The subscriptions are kept in _clicks for as long as the view lives; the Ref in the
        // callback covers a tap that arrives after the view is gone.
        _clicks.push_back(button.YearClicked.SubscribeScoped([self](std::int32_t tapped) {
            if (auto* view = self.Get()) {
                view->ScrollToYear(tapped);
            }
        }));
        auto& heading = divider(*list);
        heading.SetText(std::to_string(year));
        _yearDividerDict[year] = &heading;
        auto& grid = bookContainerPrefab(*list, columns);
        for (; i < books.size() && AlbumLists::StartYear(books[i]) == year; ++i) {
            auto& entry = historyBookPrefab(grid);
            entry.SetBookData(books[i]);
            if (auto* cover = entry.Cover()) {
                _clicks.push_back(cover->OnBookClicked.SubscribeScoped([self](const Book& book) {
                    if (auto* view = self.Get()) {
                        view->BookOpened.Raise(book);
                    }
                }));
            }
            _historyBooks.emplace_back(&entry);
        }
    }
}

void HistoryView::ScrollTo(platform::engine::Object& target, bool middleLeft, std::string name) {
    // The target's name is recorded even when no scroll view is set, so ScrollTarget tells what
    // was asked for last.
    _scrollTarget = std::move(name);
    if (auto* scroll = bookScrollRect.Get()) {
        foundation::ExtensionMethods::ScrollToChild(
            *scroll, &platform::ui::EnsureRect(target), 1, platform::tween::Ease::InOutQuad,
            middleLeft ? platform::ui::TextAnchor::MiddleLeft
                       : platform::ui::TextAnchor::MiddleCenter);
    }
}

void HistoryView::ScrollToYear(std::int32_t year) {
    const auto found = _yearDividerDict.find(year);
    // A year without books, or one whose divider has since been destroyed, leaves both the
    // position and ScrollTarget as they were.
    if (found != _yearDividerDict.end() && found->second) {
        ScrollTo(found->second->GetObject(), true, "year " + std::to_string(year));
    }
}

void HistoryView::ScrollToBook(const std::string& slug) {
    for (const auto& made : _historyBooks) {
        auto* entry = made.Get();
        // Entries that are gone or carry no book are passed over, and the first match ends the
        // search.
        if (entry && entry->BookData() && entry->BookData()->Slug == slug) {
            ScrollTo(entry->GetObject(), false, "book " + slug);
            return;
        }
    }
}

// Goes to the first book in list order that has booster packs; without one nothing moves.
void HistoryView::ScrollToBoosterBook() {
    for (const auto& made : _historyBooks) {
        auto* entry = made.Get();
        if (entry && entry->BookData() && entry->BookData()->HasBoosterPacks) {
            ScrollTo(entry->GetObject(), false, "book " + entry->BookData()->Slug);
            return;
        }
    }
}

}  // namespace features::collection::Symbols
