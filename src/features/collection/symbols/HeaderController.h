#pragma once
// HeaderController: the header above a book or a chapter (namespace
// features::collection::Symbols): title, time left (the translated "closed" for a closed book,
// without the hourglass), collected cards, what completing is worth and the completed flag.
//
// Rules: main thread only.

#include <optional>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class HeaderController : public platform::engine::Component {
public:
    enum class Type : std::int32_t { Book = 0, Chapter = 1 };

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> title;
    platform::engine::Ref<foundation::SkinableText> timeLeft;
    platform::engine::Ref<foundation::SkinableText> collected;
    platform::engine::Ref<foundation::SkinableText> chipsAmount;
    platform::engine::Ref<ui::LocalizedText> valueDescription;
    platform::engine::Ref<platform::engine::Object> completedFlag;
    platform::engine::Ref<platform::engine::Object> hourGlass;

    Type HeaderType() const { return _headerType; }
    const std::optional<Book>& BookData() const { return _bookData; }
    void SetBookData(Book book);
    const std::optional<Chapter>& ChapterData() const { return _chapterData; }
    void SetChapterData(Chapter chapter);
    void DisplayGlobalValues();
    void DisplayUserValues();

private:
    Type _headerType = Type::Book;
    std::optional<Book> _bookData;
    std::optional<Chapter> _chapterData;
};

}  // namespace features::collection::Symbols
