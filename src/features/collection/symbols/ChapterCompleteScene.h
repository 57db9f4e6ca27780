#pragma once
// The completion popups (namespace features::collection::Symbols), queued by the album:
// - ChapterCompleteScene, "symbols/scenes/ChapterComplete": the chapter of "chapter" with its
//   reward; confirming sends "symbols/user/chapter/collect" and closes. Without "chapter" it
//   logs "Parameter 'chapter' not supplied." and stays open; its confirm then only closes.
// - BookCompleteScene, "symbols/scenes/BookComplete": the book of "book", its reward and the
//   player's place in the book's race (hidden when no division holds the player, or the answer
//   has not three divisions; left as it is when the race call failed). Confirming sends
//   "symbols/user/book/collect", closes, and once the collect succeeded reloads the book
//   ("symbols/user/book/detail"). Without "book" it logs "Parameter 'book' not supplied." and
//   closes.
//
// Rules: main thread only. The race resumes only while the popup exists.

#include <optional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class BookCover;
class ChapterCard;
class RaceUser;

class ChapterCompleteScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> winAmount;
    std::vector<platform::engine::Ref<ChapterCard>> chapterCards;

    void Collect();
    const std::optional<Chapter>& CompletedChapter() const { return _completedChapter; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<Chapter> _completedChapter;
};

class BookCompleteScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> cashbookComplete;
    platform::engine::Ref<BookCover> bookCover;
    platform::engine::Ref<platform::engine::Object> race;
    platform::engine::Ref<foundation::SkinableText> raceName;
    platform::engine::Ref<RaceUser> raceUser;

    void Collect();
    const std::optional<Book>& CompletedBook() const { return _completedBook; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Task<void> DisplayPlayerRace(std::string bookSlug);
    static platform::engine::Task<void> CollectAsync(std::string bookSlug);

    std::optional<Book> _completedBook;
};

}  // namespace features::collection::Symbols
