#pragma once
// The entries of the album's lists (namespace features::collection::Symbols):
// - BookListEntry: a book of the main list, its cover, what completing it is worth (or won)
//   and its buy-booster button.
// - HistoryBook: a book of the history, its cover and whether it was completed.
// - YearEntry: a year button of the history's year strip.
// - Divider: a heading between the groups of a list.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class BookCover;
class BuyBoosterButton;

class BookListEntry : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<BookCover> bookCover;
    platform::engine::Ref<ui::LocalizedText> valueText;
    platform::engine::Ref<foundation::SkinableText> valueAmount;
    platform::engine::Ref<BuyBoosterButton> boosterButton;

    BookCover* Cover() const { return bookCover.Get(); }
    const std::optional<Book>& BookData() const { return _bookData; }
    void SetBookData(Book book);
    void Display();

private:
    std::optional<Book> _bookData;
};

class HistoryBook : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<BookCover> bookCover;
    platform::engine::Ref<platform::engine::Object> congratulation;
    platform::engine::Ref<ui::LocalizedText> statusText;
    platform::engine::Ref<ui::LocalizedText> chipsDescription;
    platform::engine::Ref<foundation::SkinableText> chipsAmount;
    platform::engine::Ref<foundation::SkinableImage> statusFlag;
    platform::engine::Ref<BuyBoosterButton> buyButton;

    BookCover* Cover() const { return bookCover.Get(); }
    const std::optional<Book>& BookData() const { return _bookData; }
    void SetBookData(Book book);
    void Display(const Book& book);

private:
    std::optional<Book> _bookData;
};

class YearEntry : public ui::DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> year;

    platform::engine::Event<std::int32_t> YearClicked;

    std::int32_t Year() const { return _year; }
    void SetYear(std::int32_t value);

protected:
    void ActualClick() override { YearClicked.Raise(_year); }

private:
    std::int32_t _year = 0;
};

class Divider : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> text;

    foundation::SkinableText* TextComponent() const { return text.Get(); }
    std::string Text() const;
    void SetText(const std::string& value);
    std::string TranslationSlug() const;
    void SetTranslationSlug(const std::string& slug);
};

}  // namespace features::collection::Symbols
