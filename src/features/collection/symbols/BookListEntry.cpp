/*
 * Fills the album's list entries from book data: SetBookData stores a copy, hands the book to the
 * nested cover and buy button, and shows value and state through Display. Main list entries choose
 * their wording by status and completion, history entries by completion alone. The year button and
 * the divider are thin holders around one text. Scene references the code resolves itself are
 * checked first, so an entry with unset parts still shows the rest.
 */
#include "features/collection/symbols/BookListEntry.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/BookCover.h"
#include "features/collection/symbols/BuyBoosterButton.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

namespace {

using core::l10n::CoreExtensionMethods;

void SetSlug(const platform::engine::Ref<ui::LocalizedText>& text, const std::string& slug) {
    if (auto* target = text.Get()) {
        target->SetTranslationSlug(slug);
    }
}

void ShowChips(const platform::engine::Ref<foundation::SkinableText>& text, std::int64_t chips) {
    if (auto* target = text.Get()) {
        target->SetText(CoreExtensionMethods::ToChipString(chips));
    }
}

}  // namespace

void BookListEntry::SetBookData(Book book) {
    GetObject().SetName("List Book (" + book.Title + ")");
    _bookData = std::move(book);
    if (auto* cover = bookCover.Get()) {
        // The cover keeps its own copy and follows BookUpdated by itself; the entry's wording,
        // chips and button change when SetBookData runs again.
        cover->SetBookData(*_bookData);
    }
    Display();
}

void BookListEntry::Display() {
    if (!_bookData) {
        return;
    }
    const Book& book = *_bookData;
    const bool running =
        book.Status == Book::BookStatus::Active || book.Status == Book::BookStatus::Expired;
    // Active and Expired books both count as running and advertise the win; Upcoming and Closed
    // ones show the plain book value.
    SetSlug(valueText, running ? "symbols.layer_main_win_desc" : "symbols.book_value");
    if (auto* button = boosterButton.Get()) {
        button->SetBook(book);
    }
    // Must come after the choice by status, because a completed book shows the won text even while
    // it is still running.
    if (book.IsCompleted) {
        SetSlug(valueText, "symbols.chips_complete_won");
    }
    ShowChips(valueAmount, book.CompletionReward);
}

// The buy button is set here and not in Display, so calling Display alone leaves the button and
// the stored book unchanged.
void HistoryBook::SetBookData(Book book) {
    GetObject().SetName("History Book (" + book.Title + ")");
    _bookData = std::move(book);
    Display(*_bookData);
    if (auto* button = buyButton.Get()) {
        button->SetBook(*_bookData);
    }
}

// Works on the book passed in, not on the stored one. A single flag, IsCompleted, switches the
// congratulation, flag picture, status and description together; otherwise the book reads as
// closed, whatever its status.
void HistoryBook::Display(const Book& book) {
    if (auto* cover = bookCover.Get()) {
        cover->SetBookData(book);
    }
    ShowChips(chipsAmount, book.CompletionReward);
    if (auto* object = congratulation.Get()) {
        object->SetActive(book.IsCompleted);
    }
    if (auto* flag = statusFlag.Get()) {
        flag->SetAddress(book.IsCompleted ? "symbols/history/status-completed"
                                          : "symbols/history/status-closed");
    }
    SetSlug(statusText, book.IsCompleted ? "symbols.completed" : "symbols.closed");
    SetSlug(chipsDescription,
            book.IsCompleted ? "symbols.chips_complete_scrapbook" : "symbols.book_value");
}

// The number is stored even without a text component, because a click raises YearClicked with this
// value and not with the displayed text.
void YearEntry::SetYear(std::int32_t value) {
    _year = value;
    if (auto* text = year.Get()) {
        text->SetText(std::to_string(value));
    }
}

// Returns an empty string when no text is set, so callers can't tell a missing component from an
// empty heading.
std::string Divider::Text() const {
    return text ? text->GetText() : std::string();
}

void Divider::SetText(const std::string& value) {
    if (auto* target = text.Get()) {
        target->SetText(value);
    }
}

// Slug access goes through the shared helpers, which receive the raw pointer, null included if the
// text is unset.
std::string Divider::TranslationSlug() const {
    return CoreExtensionMethods::GetSlug(text.Get());
}

void Divider::SetTranslationSlug(const std::string& slug) {
    CoreExtensionMethods::SetSlug(text.Get(), slug);
}

}  // namespace features::collection::Symbols
