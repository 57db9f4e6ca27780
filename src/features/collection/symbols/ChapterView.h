#pragma once
// The chapter and card views of the album (namespace features::collection::Symbols):
// - ChapterView: one chapter of the parent book, its header, the logos and colour bands of
//   the previous and next chapters (wrapping around) and its page of cards; showing a chapter
//   marks its new and better cards as seen.
// - CardView: one card enlarged with its game's icon and name; its play button starts the
//   game. Closing moves the card back to its page; a second close while one runs does
//   nothing.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "ui/SwitchViewController.h"

namespace foundation {
class SkinableImage;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::collection::Symbols {

class BookChapter;
class BuyBoosterButton;
class CollectingCard;
class HeaderController;

class CardView : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::engine::Ref<ui::RemoteImage> slotIcon;
    platform::engine::Ref<platform::engine::Object> cardPosition;
    platform::engine::Ref<ui::LocalizedText> replaceGameTitle;
    platform::engine::Ref<foundation::SkinableImage> colorBand1;
    platform::engine::Ref<foundation::SkinableImage> colorBand2;
    platform::engine::Ref<BuyBoosterButton> boosterButton;

    void OpenCardView(CollectingCard& card, const Book& parentBook);
    void CloseCardView();
    void PlayGameOfSelectedCard();
    CollectingCard* ViewedCard() const { return _viewedCollectingCard.Get(); }
    bool IsClosing() const { return _cardViewClosing; }

private:
    platform::engine::Ref<CollectingCard> _viewedCollectingCard;
    platform::engine::Ref<platform::engine::Object> _previousParent;
    platform::engine::Vector3 _previousCardScale{1, 1, 1};
    bool _cardViewClosing = false;
};

class ChapterView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<BookChapter> bookChapter;
    platform::engine::Ref<CardView> cardView;
    platform::engine::Ref<HeaderController> header;
    platform::engine::Ref<ui::RemoteImage> prevLogo;
    platform::engine::Ref<ui::RemoteImage> nextLogo;
    platform::engine::Ref<foundation::SkinableImage> prevColorBand;
    platform::engine::Ref<foundation::SkinableImage> nextColorBand;
    platform::engine::Ref<BuyBoosterButton> boosterButton;

    const std::optional<Book>& ParentBook() const { return _parentBook; }
    void SetParentBook(Book book);
    int ChapterIndex() const { return _chapterIndex; }
    // At or beyond the count: 0; negative: the last index.
    void SetChapterIndex(int index);
    std::optional<Chapter> CurrentChapter() const;
    std::optional<Chapter> NextChapter() const;
    std::optional<Chapter> PreviousChapter() const;

    void SetChapterToDisplay(const Chapter& chapter);
    void DisplayNextChapter();
    void DisplayPreviousChapter();
    void DisplayChapter(const Chapter& chapter);

protected:
    void Awake() override;

private:
    std::size_t ChapterCount() const;
    std::optional<Chapter> ChapterAt(int index) const;

    std::optional<Book> _parentBook;
    int _chapterIndex = 0;
    platform::engine::Subscription _cardOpened;
};

}  // namespace features::collection::Symbols
