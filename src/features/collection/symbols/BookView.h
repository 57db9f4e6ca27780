#pragma once
// BookView: one book of the album (namespace features::collection::Symbols): its header, its
// chapters as fanned cards that pop in 0.15 s apart, the covers of the previous and next lobby
// books, its buy-booster button and its race. A chapter card's tap reloads the book's chapters
// ("symbols/user/book/detail") and opens the chapter view on the fresh chapter. The books wrap
// around at both ends of LobbyBooks.
//
// Rules: main thread only. The race and the chapter reload resume only while the view exists;
// a race that arrives for a book no longer shown is dropped.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "ui/SwitchViewController.h"

namespace ui {
class RemoteImage;
}

namespace features::collection::Symbols {

class BuyBoosterButton;
class ChapterCard;
class ChapterView;
class HeaderController;
class RaceOverview;

class BookView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<HeaderController> header;
    platform::engine::Ref<RaceOverview> raceOverview;
    platform::engine::Ref<ChapterView> chapterView;
    platform::engine::Ref<ui::RemoteImage> prevPreview;
    platform::engine::Ref<ui::RemoteImage> nextPreview;
    std::function<ChapterCard&(platform::engine::Object& parent)> chapterCardPrefab;
    platform::engine::Ref<platform::engine::Object> chapterCardHolder;
    platform::engine::Ref<BuyBoosterButton> boosterButton;
    platform::engine::Ref<platform::engine::Object> animatedBook;
    platform::engine::Ref<platform::engine::Object> bookRays;

    std::vector<Book> LobbyBooks;

    int BookIndex() const { return _bookIndex; }
    // At or beyond the count: 0; negative: the last index.
    void SetBookIndex(int index);
    const std::optional<Book>& CurrentBook() const { return _currentBook; }
    std::optional<Book> NextBook() const;
    std::optional<Book> PreviousBook() const;

    void SetBookToDisplay(const Book& book);
    void DisplayNextBook();
    void DisplayPreviousBook();
    void DisplayBook(const Book& book);
    void OpenChapterView(const Chapter& chapter);

    // "Album book: Summer 12/40 | green 4/9, orange 6/6 done | race gold: 5 ranked, you -",
    // once the race of the shown book is answered (or failed).
    const std::string& BookText() const { return _bookText; }

private:
    platform::engine::Task<void> LoadRaceAsync(std::string bookSlug);
    platform::engine::Task<void> OpenChapterAsync(Chapter chapter);
    void PlaceChapterCards(const Book& book);

    int _bookIndex = 0;
    std::optional<Book> _currentBook;
    std::vector<platform::engine::Subscription> _chapterClicks;
    std::string _bookText;
};

}  // namespace features::collection::Symbols
