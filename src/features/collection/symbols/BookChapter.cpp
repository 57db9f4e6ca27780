/*
 * Fills a chapter page with cards and forwards their taps as one event of the page. SetData stores
 * the chapter and its book, then RefreshCardView replaces the previous cards, starts their reveal,
 * loads the decorations and marks the cards as seen. The card references and click subscriptions
 * are rebuilt together on each full refresh.
 */
#include "features/collection/symbols/BookChapter.h"

#include <utility>

#include "features/collection/symbols/ChapterCard.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "ui/Jukebox.h"
#include "ui/RemoteImage.h"

namespace features::collection::Symbols {

void BookChapter::SetData(Chapter chapter, Book parentBook) {
    _chapterData = std::move(chapter);
    _parentBook = std::move(parentBook);
    RefreshCardView();
}

void BookChapter::RefreshCardView() {
    // On an inactive page the data from SetData is kept but not shown, so RefreshCardView has to
    // be called again once the page is active.
    if (!_chapterData || !GetObject().ActiveInHierarchy()) {
        return;
    }
    for (const auto& made : _cardInstances) {
        if (auto* card = made.Get()) {
            platform::engine::Object::Destroy(card->GetObject());
        }
    }
    _cardInstances.clear();
    // Drops the subscriptions to the old cards, so the list holds only those of the cards built
    // below.
    _cardClicks.clear();
    const auto& cards = _chapterData->Cards;
    auto* holder = cardHolder.Get();
    if (holder && cards && collectingCardPrefab) {
        const auto places = holder->Children();
        // The shorter side decides: 9 places and 7 cards leave two places empty, while cards
        // beyond the last place are not built.
        for (std::size_t i = 0; i < places.size() && i < cards->size(); ++i) {
            auto& card = collectingCardPrefab(*places[i]);
            card.SetCardData((*cards)[i]);
            // The handler holds a Ref instead of the bare pointer, so a tap arriving after the
            // page is gone finds null and does nothing.
            const platform::engine::Ref<BookChapter> self(this);
            _cardClicks.push_back(
                card.OnCardClicked.SubscribeScoped([self](CollectingCard& tapped) {
                    if (auto* page = self.Get()) {
                        page->CardOpened.Raise(tapped);
                    }
                }));
            // Starts at zero size so that the card stays invisible until its turn in RevealCards.
            card.GetObject().GetTransform().SetLocalScale({0, 0, 0});
            _cardInstances.emplace_back(&card);
        }
        RevealCards();
    }
    if (auto* logo = chapterLogo.Get()) {
        logo->LoadUrl(Feature::GetChapterLogoUrl(_chapterData->Slug)).Forget(LogChannelName);
    }
    const std::string band = "symbols/bookheader_" + ThemeName(_chapterData->Theme);
    for (auto* image : {leftBand.Get(), rightBand.Get()}) {
        if (image) {
            image->SetAddress(band);
        }
    }
    // Comes after the cards received their data, so they were filled from the state before
    // marking. It also runs when no card could be built.
    _chapterData->MarkCardsAsSeen(_parentBook ? _parentBook->Slug : std::string());
}

void BookChapter::RevealCards() {
    double delay = 0;
    for (const auto& made : _cardInstances) {
        auto* card = made.Get();
        if (!card) {
            continue;
        }
        // Cards grow to half scale, each starting 0.05 s after the one before: the fifth starts at
        // 0.2 s and ends at 0.4 s. References to vanished cards are skipped and take no time slot.
        platform::tween::Scale(card->GetObject().GetTransform(), 0.5, 0.2)
            .SetEase(platform::tween::Ease::OutBack)
            .SetDelay(delay);
        if (card->CardData().UserCard) {
            ui::Jukebox::PlayOneShot("symbols/sound/cards_collect_blink", ui::Jukebox::Channel::SFX,
                                     0.5, 1 + 0.1 * card->CardData().Rarity)
                .Forget(LogChannelName);
        }
        delay += 0.05;
    }
}

}  // namespace features::collection::Symbols
