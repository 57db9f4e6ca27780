/*
 * Builds the album's main list in three groups by book status and scrolls it to a given book.
 * InstantiateBooks makes the dividers and entries, notes their slugs in _layout in the same order
 * and forwards cover taps through BookOpened. ScrollToBook later searches the entries kept from
 * that call.
 */
#include "features/collection/symbols/MainView.h"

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

// Sorts a status into group 0, 1 or 2, the positions in the Dividers table. Closed leaves the
// switch and lands in group 2, as would a value outside the enum, so each book belongs to exactly
// one group and none drops out of the list.
bool InGroup(const Book& book, int group) {
    switch (book.Status) {
        case Book::BookStatus::Upcoming:
            return group == 0;
        case Book::BookStatus::Active:
        case Book::BookStatus::Expired:
            return group == 1;
        case Book::BookStatus::Closed:
            break;
    }
    return group == 2;
}

}  // namespace

void MainView::InstantiateBooks(const std::vector<Book>& books) {
    auto* scroll = scrollRect.Get();
    auto* content = scroll && scroll->Content() ? &scroll->Content()->GetObject() : nullptr;
    if (!content || !bookListPrefab || !mainDivider) {
        return;
    }
    static constexpr const char* Dividers[] = {
        "symbols.seperator_upcoming", "symbols.seperator_active", "symbols.seperator_closed"};
    // One pass over all books per group, which keeps the order of the input within a group. With a
    // Closed, b Active and c Expired the layout reads "symbols.seperator_active", "b", "c",
    // "symbols.seperator_closed", "a".
    for (int group = 0; group < 3; ++group) {
        bool first = true;
        for (const auto& book : books) {
            if (!InGroup(book, group)) {
                continue;
            }
            // The divider is made only when the group's first book turns up, so an empty group
            // leaves no heading, and it is created ahead of that book's entry.
            if (first) {
                mainDivider(*content).SetTranslationSlug(Dividers[group]);
                _layout.emplace_back(Dividers[group]);
                first = false;
            }
            auto& entry = bookListPrefab(*content);
            entry.SetBookData(book);
            _layout.push_back(book.Slug);
            // An entry without a cover is still listed, but it raises no taps and ScrollToBook
            // cannot find it.
            if (auto* cover = entry.Cover()) {
                const platform::engine::Ref<MainView> self(this);
                _clicks.push_back(cover->OnBookClicked.SubscribeScoped([self](const Book& tapped) {
                    if (auto* view = self.Get()) {
                        view->BookOpened.Raise(tapped);
                    }
                }));
            }
            _bookInstances.emplace_back(&entry);
        }
    }
}

void MainView::ScrollToBook(const std::string& slug) {
    auto* scroll = scrollRect.Get();
    if (!scroll) {
        return;
    }
    for (const auto& made : _bookInstances) {
        auto* entry = made.Get();
        auto* cover = entry ? entry->Cover() : nullptr;
        // The slug is read from the cover's book, not from the entry, and the scroll aims at the
        // cover as well.
        if (cover && cover->BookData() && cover->BookData()->Slug == slug) {
            foundation::ExtensionMethods::ScrollToChild(
                *scroll, &platform::ui::EnsureRect(cover->GetObject()), 1,
                platform::tween::Ease::InOutQuad, platform::ui::TextAnchor::MiddleRight);
            return;
        }
    }
}

}  // namespace features::collection::Symbols
