/*
 * Draws a chapter from the card's own stored copy: new data, whether given directly or arriving
 * through a book update, replaces that copy and then redraws every part. Updates are matched by
 * chapter slug, so a card listens from Awake on but reacts only once it has been given a chapter.
 */
#include "features/collection/symbols/ChapterCard.h"

#include <utility>

#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "ui/Jukebox.h"
#include "ui/RemoteImage.h"

namespace features::collection::Symbols {

// The result becomes part of asset addresses, such as "symbols/cards/set_card_Green" here and the
// header bands in ChapterView, so a changed spelling breaks both lookups.
std::string ThemeName(Theme theme) {
    switch (theme) {
        case Theme::Green:
            return "Green";
        case Theme::Orange:
            return "Orange";
        case Theme::Violet:
            break;
    }
    // Violet also serves as the fallback for a value outside the enum, so the address never ends
    // without a theme.
    return "Violet";
}

void ChapterCard::Awake() {
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<ChapterCard> self(this);
        // The handler holds a Ref instead of a bare this, so it can tell that the card is gone
        // before touching it.
        _bookUpdated = feature->BookUpdated.SubscribeScoped([self](const Book& book) {
            auto* chapterCard = self.Get();
            if (!chapterCard || !chapterCard->_chapterData || !book.Chapters) {
                return;
            }
            for (const auto& chapter : *book.Chapters) {
                if (chapter.Slug == chapterCard->_chapterData->Slug) {
                    chapterCard->SetChapterData(chapter);
                    return;
                }
            }
        });
    }
    if (!revealedOnAwake) {
        // Scale 0 hides the card while its object stays active; Reveal later grows it from there.
        GetObject().GetTransform().SetLocalScale({0, 0, 0});
    }
}

void ChapterCard::OnDestroy() {
    _bookUpdated.Reset();
}

void ChapterCard::SetChapterData(Chapter chapter) {
    _chapterData = std::move(chapter);
    Display();
}

void ChapterCard::Display() {
    if (!_chapterData) {
        return;
    }
    const Chapter& chapter = *_chapterData;
    if (auto* image = logo.Get()) {
        image->LoadUrl(Feature::GetChapterLogoUrl(chapter.Slug)).Forget(LogChannelName);
    }
    if (auto* picture = card.Get()) {
        picture->SetAddress("symbols/cards/set_card_" + ThemeName(chapter.Theme));
    }
    if (auto* text = collected.Get()) {
        text->SetText(std::to_string(chapter.CardsCollected) + "/" +
                      std::to_string(chapter.CardsTotal));
    }
    if (auto* badge = newBadge.Get()) {
        badge->SetActive(chapter.HasNewCards);
    }
    if (auto* badge = betterBadge.Get()) {
        badge->SetActive(chapter.HasHighBetSizeCards);
    }
    if (auto* badge = completedBadge.Get()) {
        badge->SetActive(chapter.IsCompleted);
    }
}

// Changes only the badge objects, not the stored chapter, so the next Display sets them again from
// the chapter's flags. Call it after SetChapterData, not before.
void ChapterCard::HideBadges() {
    for (auto* badge : {newBadge.Get(), betterBadge.Get(), completedBadge.Get()}) {
        if (badge) {
            badge->SetActive(false);
        }
    }
}

void ChapterCard::Reveal() {
    ui::Jukebox::PlayOneShot("symbols/sound/pop", ui::Jukebox::Channel::SFX, 1, 1)
        .Forget(LogChannelName);
    // OutBack runs slightly past full size before it settles at 1, which gives the pop its bounce.
    platform::tween::Scale(GetObject().GetTransform(), 1.0, 0.5)
        .SetEase(platform::tween::Ease::OutBack);
}

void ChapterCard::CardClicked() {
    if (_chapterData) {
        OnChapterClicked.Raise(*_chapterData);
    }
}

}  // namespace features::collection::Symbols
