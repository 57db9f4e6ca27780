/*
 * Fills the header's texts and flags from either a book or a chapter. Each setter stores its data,
 * records which kind is on show and then runs two passes: DisplayGlobalValues writes what holds
 * for everyone (title, time left, total), DisplayUserValues what belongs to the player (count,
 * reward, completion). The second pass overwrites the count text of the first, so their order
 * matters. Widgets left unset in the scene are skipped one by one.
 */
#include "features/collection/symbols/HeaderController.h"

#include <chrono>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

namespace {

// The fields that a book and a chapter have in common, so that the widgets are written by one
// piece of code for both.
struct Values {
    std::string title;
    std::int32_t collected = 0;
    std::int32_t total = 0;
    std::int64_t reward = 0;
    bool completed = false;
};

}  // namespace

void HeaderController::SetBookData(Book book) {
    // The type has to be set before the display calls, which choose between book and chapter by
    // it. Chapter data from an earlier call stays stored but is not shown.
    _headerType = Type::Book;
    _bookData = std::move(book);
    DisplayGlobalValues();
    DisplayUserValues();
}

void HeaderController::SetChapterData(Chapter chapter) {
    _headerType = Type::Chapter;
    _chapterData = std::move(chapter);
    DisplayGlobalValues();
    DisplayUserValues();
}

void HeaderController::DisplayGlobalValues() {
    using core::l10n::CoreExtensionMethods;
    std::string name;
    std::int32_t total = 0;
    if (_headerType == Type::Book && _bookData) {
        name = _bookData->Title;
        total = _bookData->CardsTotal;
        auto* time = timeLeft.Get();
        const bool closed = _bookData->Status == Book::BookStatus::Closed;
        if (auto* glass = hourGlass.Get()) {
            glass->SetActive(!closed);
        }
        if (time) {
            auto* texts = core::l10n::LocalizationManager::Running();
            // A closed book shows a fixed word instead of a remaining time. Without a running
            // localization manager the slug itself is shown, so the text is never left stale.
            time->SetText(closed ? (texts ? texts->GetTranslatedText("symbols.closed")
                                          : std::string("symbols.closed"))
                                 : CoreExtensionMethods::Readable(
                                       std::chrono::duration_cast<std::chrono::milliseconds>(
                                           _bookData->TimeLeft()),
                                       false, true, true, 1));
        }
    } else if (_headerType == Type::Chapter && _chapterData) {
        name = _chapterData->Title;
        total = _chapterData->CardsTotal;
    } else {
        // Reached when the current type has no data yet, for example when this public method is
        // called before a setter; the widgets then stay untouched.
        return;
    }
    if (auto* text = title.Get()) {
        text->SetText(name);
    }
    if (auto* text = collected.Get()) {
        // A starting value: for 12 cards it reads "0/12" until DisplayUserValues puts the player's
        // own count in, such as "5/12".
        text->SetText("0/" + std::to_string(total));
    }
}

void HeaderController::DisplayUserValues() {
    Values values;
    if (_headerType == Type::Book && _bookData) {
        // The braces fill Values by position, so this order must match the order in which the
        // struct declares its fields.
        values = {_bookData->Title, _bookData->CardsCollected, _bookData->CardsTotal,
                  _bookData->CompletionReward, _bookData->IsCompleted};
    } else if (_headerType == Type::Chapter && _chapterData) {
        values = {_chapterData->Title, _chapterData->CardsCollected, _chapterData->CardsTotal,
                  _chapterData->CompletionReward, _chapterData->IsCompleted};
    } else {
        return;
    }
    if (auto* text = valueDescription.Get()) {
        text->SetTranslationSlug(values.completed ? "symbols.chips_complete_scrapbook"
                                                  : "symbols.book_value");
    }
    if (auto* text = collected.Get()) {
        text->SetText(std::to_string(values.collected) + "/" + std::to_string(values.total));
    }
    if (auto* text = chipsAmount.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(values.reward));
    }
    if (auto* flag = completedFlag.Get()) {
        flag->SetActive(values.completed);
    }
}

}  // namespace features::collection::Symbols
