/*
 * Shows one album book at a time and steps through LobbyBooks by index. SetBookToDisplay,
 * DisplayNextBook and DisplayPreviousBook settle _bookIndex first and then call DisplayBook, which
 * takes the neighbouring covers from that index and not from the book it is given. DisplayBook
 * fills the header, button, previews and cards at once and leaves the race to a coroutine; a
 * tapped card starts a second coroutine that reloads the chapters. Both hold a Ref to the view and
 * test it after their wait.
 */
#include "features/collection/symbols/BookView.h"

#include <algorithm>
#include <cctype>

#include "features/collection/symbols/BuyBoosterButton.h"
#include "features/collection/symbols/ChapterCard.h"
#include "features/collection/symbols/ChapterView.h"
#include "features/collection/symbols/HeaderController.h"
#include "features/collection/symbols/RaceOverview.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/assets/GelvUtils.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/RemoteImage.h"
#include "ui/SwitchViewManager.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Ref;
using platform::tween::Ease;

// Builds the chapter part of BookText, for example "red 0/5, blue 3/3 done". Unset Chapters and an
// empty list both give "-".
std::string ChaptersText(const Book& book) {
    std::string text;
    for (const auto& chapter : book.Chapters.value_or(std::vector<Chapter>{})) {
        std::string theme = ThemeName(chapter.Theme);
        // The lambda takes unsigned char because std::tolower is undefined for the negative values
        // a plain char can hold.
        std::transform(theme.begin(), theme.end(), theme.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        text += (text.empty() ? "" : ", ") + theme + " " + std::to_string(chapter.CardsCollected) +
                "/" + std::to_string(chapter.CardsTotal) + (chapter.IsCompleted ? " done" : "");
    }
    return text.empty() ? "-" : text;
}

// The from values are factors on the object's own scale: 0.8 on an object resting at 1.5 starts it
// at 1.2, and it grows back to 1.5 in half a second. A factor of 0, as for the height of bookRays,
// starts that axis flat.
void Bounce(platform::engine::Object* object, platform::engine::Vector3 from) {
    if (!object) {
        return;
    }
    auto& transform = object->GetTransform();
    // Running tweens are finished before the scale is read. Otherwise a second call during a
    // bounce would take a half-grown scale, say 0.9 instead of 1, as resting, and the object would
    // stay smaller.
    platform::tween::Tweens::Complete(transform);
    const auto resting = transform.LocalScale();
    transform.SetLocalScale({resting.x * from.x, resting.y * from.y, resting.z * from.z});
    platform::tween::Scale(transform, resting, 0.5).SetEase(Ease::OutBack);
}

}  // namespace

void BookView::SetBookIndex(int index) {
    const int count = static_cast<int>(LobbyBooks.size());
    if (index >= count) {
        index = 0;
    } else if (index < 0) {
        // With no books this stores -1, so the callers test LobbyBooks for emptiness before they
        // index with it.
        index = count - 1;
    }
    _bookIndex = index;
}

std::optional<Book> BookView::NextBook() const {
    if (LobbyBooks.empty()) {
        return std::nullopt;
    }
    return LobbyBooks[static_cast<std::size_t>(_bookIndex + 1) % LobbyBooks.size()];
}

std::optional<Book> BookView::PreviousBook() const {
    if (LobbyBooks.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(LobbyBooks.size());
    // Adding count keeps the left side of % from being negative at index 0: with four books, (0 -
    // 1 + 4) % 4 is 3.
    return LobbyBooks[static_cast<std::size_t>((_bookIndex - 1 + count) % count)];
}

void BookView::SetBookToDisplay(const Book& book) {
    const auto found = std::find_if(LobbyBooks.begin(), LobbyBooks.end(),
                                    [&book](const Book& b) { return b.Slug == book.Slug; });
    // Books are matched by Slug. One that is not in the list is still displayed, with the index on
    // the last entry.
    SetBookIndex(found == LobbyBooks.end() ? -1 : static_cast<int>(found - LobbyBooks.begin()));
    DisplayBook(book);
}

void BookView::DisplayNextBook() {
    SetBookIndex(_bookIndex + 1);
    if (!LobbyBooks.empty()) {
        DisplayBook(LobbyBooks[static_cast<std::size_t>(_bookIndex)]);
    }
}

void BookView::DisplayPreviousBook() {
    SetBookIndex(_bookIndex - 1);
    if (!LobbyBooks.empty()) {
        DisplayBook(LobbyBooks[static_cast<std::size_t>(_bookIndex)]);
    }
}

void BookView::DisplayBook(const Book& book) {
    Bounce(bookRays.Get(), {1, 0, 1});
    Bounce(animatedBook.Get(), {0.8, 0.8, 0.8});
    // Set before LoadRaceAsync starts, since that coroutine compares its slug with this book's to
    // tell whether its answer is still wanted.
    _currentBook = book;
    _bookText.clear();
    if (auto* top = header.Get()) {
        top->SetBookData(book);
    }
    if (auto* button = boosterButton.Get()) {
        button->SetBook(book);
    }
    if (const auto previous = PreviousBook(); previous && prevPreview) {
        prevPreview->LoadUrl(Feature::GetBookCoverUrl(previous->Theme)).Forget(LogChannelName);
    }
    if (const auto next = NextBook(); next && nextPreview) {
        nextPreview->LoadUrl(Feature::GetBookCoverUrl(next->Theme)).Forget(LogChannelName);
    }
    PlaceChapterCards(book);
    LoadRaceAsync(book.Slug).Forget(LogChannelName);
}

void BookView::PlaceChapterCards(const Book& book) {
    auto* holder = chapterCardHolder.Get();
    if (!holder || !chapterCardPrefab) {
        return;
    }
    for (auto* child : holder->Children()) {
        platform::engine::Object::Destroy(*child);
    }
    // Ends the subscriptions to the former cards; the loop below adds one for each new card.
    _chapterClicks.clear();
    const auto& chapters = book.Chapters.value_or(std::vector<Chapter>{});
    const foundation::GelvUtils::FanProperties fan({0, 0, -10}, {0, -30, 0}, {0, 0, 0});
    const int count = static_cast<int>(chapters.size());
    for (int i = 0; i < count; ++i) {
        auto& card = chapterCardPrefab(*holder);
        card.SetChapterData(chapters[static_cast<std::size_t>(i)]);
        const Ref<BookView> self(this);
        _chapterClicks.push_back(card.OnChapterClicked.SubscribeScoped([self](const Chapter& c) {
            if (auto* view = self.Get()) {
                view->OpenChapterView(c);
            }
        }));
        if (auto* pivot = card.Pivot()) {
            foundation::GelvUtils::FanTransform(pivot->GetTransform(), i, count, fan);
        }
        // Another book may replace the cards before the delay ends, so the callback holds a Ref
        // and skips a card that is gone. Card 0 waits 0 s, card 3 waits 0.45 s.
        const Ref<ChapterCard> revealed(&card);
        platform::engine::Delay(0.15 * i).OnCompleted([revealed] {
            if (auto* shown = revealed.Get()) {
                shown->Reveal();
            }
        });
    }
}

// The slug is taken by value because the coroutine still compares it after DisplayBook has
// returned.
platform::engine::Task<void> BookView::LoadRaceAsync(std::string bookSlug) {
    const Ref<BookView> self(this);
    auto divisions = co_await Feature::GetLeaderboardsForBook(bookSlug);
    if (!self || !self->_currentBook || self->_currentBook->Slug != bookSlug) {
        co_return;
    }
    auto* race = self->raceOverview.Get();
    if (divisions && race) {
        race->SetDivisions(std::move(*divisions));
    }
    const Book& book = *self->_currentBook;
    self->_bookText = "Album book: " + book.Title + " " + std::to_string(book.CardsCollected) +
                      "/" + std::to_string(book.CardsTotal) + " | " + ChaptersText(book) +
                      " | race " + (race ? race->RaceText() : std::string("-"));
}

void BookView::OpenChapterView(const Chapter& chapter) {
    OpenChapterAsync(chapter).Forget(LogChannelName);
}

// The chapter is a copy: the click handler's reference need not outlive the wait for the chapter
// details.
platform::engine::Task<void> BookView::OpenChapterAsync(Chapter chapter) {
    const Ref<BookView> self(this);
    if (!_currentBook) {
        co_return;
    }
    auto chapters = co_await Book::LoadChapterDetailsAsync(_currentBook->Slug);
    if (!self || !self->_currentBook) {
        co_return;
    }
    self->_currentBook->Chapters = std::move(chapters);
    auto* page = self->chapterView.Get();
    if (!page) {
        co_return;
    }
    page->SetParentBook(*self->_currentBook);
    if (auto* views = self->Manager()) {
        views->ActivateViewByName("Chapter View");
    }
    page->SetChapterToDisplay(chapter);
}

}  // namespace features::collection::Symbols
