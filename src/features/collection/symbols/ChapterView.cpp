/*
 * Pages through the chapters of one book and enlarges a card picked from the page. A page change
 * first sets the index and then redraws header, neighbours and page together, so the book has to
 * be set before a chapter is shown. A picked card reaches CardView through the page's CardOpened
 * event; CardView borrows the card object itself, moving it under its own place and back to the
 * remembered parent on closing.
 */
#include "features/collection/symbols/ChapterView.h"

#include <utility>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/BookChapter.h"
#include "features/collection/symbols/BuyBoosterButton.h"
#include "features/collection/symbols/ChapterCard.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/HeaderController.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

std::string BandOf(Theme theme) {
    return "symbols/bookheader_" + ThemeName(theme);
}

}  // namespace

// The active check also covers the fade-out, because the object is switched off only when the fade
// ends. A card picked during that half second is ignored, so the remembered parent and scale are
// not overwritten.
void CardView::OpenCardView(CollectingCard& card, const Book& parentBook) {
    if (GetObject().ActiveSelf()) {
        return;
    }
    if (auto* button = boosterButton.Get()) {
        button->SetBook(parentBook);
    }
    GetObject().SetActive(true);
    if (auto* group = canvasGroup.Get()) {
        platform::tween::Tweens::Kill(*group);
        // The last close faded the group to 0, so it must be made opaque again before the view can
        // be seen.
        group->SetAlpha(1);
    }
    // Parent and scale must be read before the card is moved and shrunk below, or closing would
    // return it to the wrong place and size.
    _previousParent = card.GetObject().Parent();
    _previousCardScale = card.GetObject().GetTransform().LocalScale();
    for (auto* band : {colorBand1.Get(), colorBand2.Get()}) {
        if (band) {
            band->SetAddress(BandOf(card.CardData().Theme));
        }
    }
    if (auto* place = cardPosition.Get()) {
        card.GetObject().SetParent(place, true);
        auto& transform = card.GetObject().GetTransform();
        platform::tween::Move(transform, {0, 0, 0}, 0.5);
        platform::tween::Scale(transform, 0.8, 0.5);
    }
    // A card may have no matching game: then no icon is loaded, and the title gets an empty name
    // instead of keeping that of the card viewed before.
    const auto game = core::l10n::CoreExtensionMethods::ToGame(card.CardData().GameSlug());
    if (auto* icon = slotIcon.Get(); icon && game) {
        icon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
    }
    if (auto* title = replaceGameTitle.Get()) {
        title->AddReplacement("gameTitle", game ? game->Name() : std::string());
    }
    // Stays set after closing, so ViewedCard still gives the last opened card as long as it
    // exists.
    _viewedCollectingCard = &card;
}

void CardView::CloseCardView() {
    if (_cardViewClosing) {
        return;
    }
    _cardViewClosing = true;
    if (auto* card = _viewedCollectingCard.Get()) {
        auto* parent = _previousParent.Get();
        // The card goes back only if its old parent still exists and itself hangs under another
        // object; otherwise it stays where it is.
        if (parent && parent->Parent()) {
            card->GetObject().SetParent(parent, true);
            auto& transform = card->GetObject().GetTransform();
            platform::tween::Move(transform, {0, 0, 0}, 0.5);
            platform::tween::Scale(transform, _previousCardScale, 0.5);
        }
    }
    const Ref<CardView> self(this);
    auto* group = canvasGroup.Get();
    // Without a group there is no fade whose end could finish the close, so the view is hidden and
    // the flag cleared at once.
    if (!group) {
        GetObject().SetActive(false);
        _cardViewClosing = false;
        return;
    }
    platform::tween::Tweens::Kill(*group);
    const Ref<platform::ui::CanvasGroup> fading(group);
    // Linear from 1 to 0 in 0.5 s, so alpha is 0.5 after 0.25 s. It lasts as long as the card's
    // way back, and the view stays active until both are over.
    foundation::GelvUtils::TweenBetween(1.0f, 0.0f, 0.5f, platform::tween::Ease::Linear,
                                        [fading](float alpha) {
                                            if (auto* g = fading.Get()) {
                                                g->SetAlpha(alpha);
                                            }
                                        })
        .OnComplete([self] {
            // Clearing the flag here, together with hiding the view, is what allows the next close
            // to run.
            if (auto* view = self.Get()) {
                view->GetObject().SetActive(false);
                view->_cardViewClosing = false;
            }
        });
}

void CardView::PlayGameOfSelectedCard() {
    auto* card = _viewedCollectingCard.Get();
    if (!card) {
        return;
    }
    if (const auto game = core::l10n::CoreExtensionMethods::ToGame(card->CardData().GameSlug());
        game && game->IsValid()) {
        game->Play();
    }
}

void ChapterView::Awake() {
    if (auto* page = bookChapter.Get()) {
        const Ref<ChapterView> self(this);
        _cardOpened = page->CardOpened.SubscribeScoped([self](CollectingCard& card) {
            auto* view = self.Get();
            // A card can be enlarged only once a parent book is set, since the view's booster
            // button needs it.
            if (view && view->cardView && view->_parentBook) {
                view->cardView->OpenCardView(card, *view->_parentBook);
            }
        });
    }
}

// Neither resets the index nor redraws; the new book appears with the next call that displays a
// chapter.
void ChapterView::SetParentBook(Book book) {
    _parentBook = std::move(book);
    if (auto* button = boosterButton.Get()) {
        button->SetBook(*_parentBook);
    }
}

// Counts a missing book and a book without a chapter list as 0, so callers need just one check
// before they index.
std::size_t ChapterView::ChapterCount() const {
    return _parentBook && _parentBook->Chapters ? _parentBook->Chapters->size() : 0;
}

std::optional<Chapter> ChapterView::ChapterAt(int index) const {
    const auto count = static_cast<int>(ChapterCount());
    if (count == 0) {
        return std::nullopt;
    }
    // In C++ the remainder of a negative number is negative, hence the added count. With 5
    // chapters, index -1 gives -1, then 4, then 4, the last chapter; index 5 gives 0, then 5, then
    // 0, the first.
    return (*_parentBook->Chapters)[static_cast<std::size_t>(((index % count) + count) % count)];
}

// Jumps to an end rather than counting round as ChapterAt does: with 5 chapters, 5 and 7 both
// become 0, and -1 and -3 both become 4. For single steps the two agree.
void ChapterView::SetChapterIndex(int index) {
    const int count = static_cast<int>(ChapterCount());
    if (index >= count) {
        index = 0;
    } else if (index < 0) {
        index = count - 1;
    }
    _chapterIndex = index;
}

std::optional<Chapter> ChapterView::CurrentChapter() const {
    return ChapterAt(_chapterIndex);
}

std::optional<Chapter> ChapterView::NextChapter() const {
    return ChapterAt(_chapterIndex + 1);
}

std::optional<Chapter> ChapterView::PreviousChapter() const {
    return ChapterAt(_chapterIndex - 1);
}

// Looks the chapter up by slug and shows the book's own copy, not the one passed in. An unknown
// slug falls back to the first chapter; if a slug occurs twice, the later one wins.
void ChapterView::SetChapterToDisplay(const Chapter& chapter) {
    int index = 0;
    if (_parentBook && _parentBook->Chapters) {
        const auto& chapters = *_parentBook->Chapters;
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            if (chapters[i].Slug == chapter.Slug) {
                index = static_cast<int>(i);
            }
        }
    }
    SetChapterIndex(index);
    if (const auto current = CurrentChapter()) {
        DisplayChapter(*current);
    }
}

void ChapterView::DisplayNextChapter() {
    SetChapterIndex(_chapterIndex + 1);
    if (const auto current = CurrentChapter()) {
        DisplayChapter(*current);
    }
}

void ChapterView::DisplayPreviousChapter() {
    SetChapterIndex(_chapterIndex - 1);
    if (const auto current = CurrentChapter()) {
        DisplayChapter(*current);
    }
}

// The neighbours come from the stored index, not from the chapter passed in, so the index must be
// set first or the side logos and bands belong to another page. In a book with one chapter both
// neighbours are that chapter.
void ChapterView::DisplayChapter(const Chapter& chapter) {
    ui::Jukebox::PlayOneShot("symbols/sound/page_flip", ui::Jukebox::Channel::SFX, 1, 1)
        .Forget(LogChannelName);
    if (auto* top = header.Get()) {
        top->SetChapterData(chapter);
    }
    const auto previous = PreviousChapter();
    const auto next = NextChapter();
    if (auto* logo = prevLogo.Get(); logo && previous) {
        logo->LoadUrl(Feature::GetChapterLogoUrl(previous->Slug)).Forget(LogChannelName);
    }
    if (auto* logo = nextLogo.Get(); logo && next) {
        logo->LoadUrl(Feature::GetChapterLogoUrl(next->Slug)).Forget(LogChannelName);
    }
    if (auto* band = prevColorBand.Get(); band && previous) {
        band->SetAddress(BandOf(previous->Theme));
    }
    if (auto* band = nextColorBand.Get(); band && next) {
        band->SetAddress(BandOf(next->Theme));
    }
    if (auto* page = bookChapter.Get(); page && _parentBook) {
        page->SetData(chapter, *_parentBook);
    }
}

}  // namespace features::collection::Symbols
