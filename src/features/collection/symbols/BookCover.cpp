/*
 * Shows one book as a cover and keeps it current while the component lives. New data, whether from
 * a caller or from the feature's BookUpdated event, goes through SetBookData into the stored copy,
 * and Display derives the visuals from that copy. Display picks badge, rays and text by status
 * first and then lets completion override the addresses, which are applied at the end. Taps raise
 * an event with the stored book and start a bounce that blocks further taps.
 */
#include "features/collection/symbols/BookCover.h"

#include <chrono>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::collection::Symbols {

namespace {

using core::l10n::CoreExtensionMethods;

// Sets a translation together with the one placeholder it uses, such as "symbols.ends_in" with the
// key "time". A missing text component is skipped.
void SetStatus(ui::LocalizedText* text, const std::string& slug, const std::string& key,
               const std::string& value) {
    if (!text) {
        return;
    }
    text->SetTranslationSlug(slug);
    text->SetReplacements(key, value, "", "");
}

}  // namespace

void BookCover::Awake() {
    // Without a feature instance the cover still works, but changes only when SetBookData is
    // called.
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<BookCover> self(this);
        _bookUpdated = feature->BookUpdated.SubscribeScoped([self](const Book& book) {
            auto* cover = self.Get();
            // Every cover hears about every updated book, so the slug picks out its own; a cover
            // that has no book yet ignores the event.
            if (cover && cover->_bookData && cover->_bookData->Slug == book.Slug) {
                cover->SetBookData(book);
            }
        });
    }
}

void BookCover::OnDestroy() {
    _bookUpdated.Reset();
}

void BookCover::SetBookData(Book book) {
    // The title has to be read before the book is moved into the member on the next line.
    GetObject().SetName("Book Cover (" + book.Title + ")");
    _bookData = std::move(book);
    Display();
}

void BookCover::Display() {
    if (!_bookData) {
        return;
    }
    const Book& book = *_bookData;
    // Display runs repeatedly on the same cover, so addresses, padlock and rays go back to a
    // neutral state before the status sets them again.
    _badgeAddress.clear();
    _raysAddress.clear();
    ui::SetShown(padlock, false);
    auto* rays = statusRays.Get();
    if (rays) {
        rays->GetObject().SetActive(false);
    }
    // Computed for every status, but only the Active and Expired texts use it.
    const std::string time = CoreExtensionMethods::Readable(
        std::chrono::duration_cast<std::chrono::milliseconds>(book.TimeLeft()), false, true, true,
        1);
    auto* text = statusText.Get();
    switch (book.Status) {
        case Book::BookStatus::Upcoming:
            _badgeAddress = "symbols/main/symbols-tab-coming-soon";
            SetStatus(text, "symbols.starts_in", "date",
                      CoreExtensionMethods::DateFormatted(book.StartTime()));
            if (auto* cover = bookCover.Get()) {
                cover->SetColor({0.5, 0.5, 0.5, 1});
            }
            ui::SetShown(padlock, true);
            break;
        case Book::BookStatus::Active:
            _badgeAddress = "symbols/main/symbols-tab-countdown";
            _raysAddress = "symbols/main/symbols-book-active-glow";
            if (rays) {
                rays->GetObject().SetActive(true);
            }
            SetStatus(text, "symbols.ends_in", "time", time);
            break;
        case Book::BookStatus::Expired:
            _badgeAddress = "symbols/main/symbols-tab-closed";
            SetStatus(text, "symbols.closes_in", "time", time);
            break;
        case Book::BookStatus::Closed:
            _badgeAddress = "symbols/main/symbols-tab-closed";
            if (text) {
                text->SetTranslationSlug("symbols.closed");
            }
            break;
    }
    if (auto* cover = bookCover.Get()) {
        cover->LoadUrl(Feature::GetBookCoverUrl(book.Theme)).Forget(LogChannelName);
    }
    // Must follow the switch, because it replaces the addresses chosen there; the status text
    // stays. The rays object is switched on only in the Active case, so a completed book in
    // another status gets the rays address without showing the rays.
    if (book.IsCompleted) {
        ui::SetShown(completedBadge, true);
        _badgeAddress = "symbols/main/symbols-tab-completed";
        _raysAddress = "symbols/main/symbols-book-completed-glow";
    }
    ui::SetShown(betterBadge, book.HasHighBetSizeCards);
    ui::SetShown(newBadge, book.HasNewCards);
    if (auto* amount = collectedAmount.Get()) {
        amount->SetText(std::to_string(book.CardsCollected) + "/" +
                        std::to_string(book.CardsTotal));
    }
    if (auto* badge = statusBadge.Get()) {
        badge->SetAddress(_badgeAddress);
    }
    // An empty address means that the status has no rays, so the object is hidden rather than
    // given an empty address.
    if (rays && !_raysAddress.empty()) {
        rays->SetAddress(_raysAddress);
    } else if (rays) {
        rays->GetObject().SetActive(false);
    }
}

// Display sets the new and better badges from the book again, so call this after SetBookData, not
// before.
void BookCover::HideBadges() {
    ui::SetShown(newBadge, false);
    ui::SetShown(betterBadge, false);
    ui::SetShown(completedBadge, false);
}

void BookCover::BookClicked() {
    if (_clicked || !_bookData) {
        return;
    }
    // Set before the event is raised, so a handler that leads back here returns at once. It also
    // protects the scale below: a second tap at the peak would take 1.2 as its base and aim for
    // 1.44.
    _clicked = true;
    OnBookClicked.Raise(*_bookData);
    auto& transform = GetObject().GetTransform();
    const platform::engine::Ref<BookCover> self(this);
    // Two yoyo loops of 0.2 s go up to 1.2 times the size and back, so the cover ends at its
    // starting scale and accepts taps again after 0.4 s.
    platform::tween::Scale(transform, transform.LocalScale() * 1.2, 0.2)
        .SetLoops(2, platform::tween::LoopType::Yoyo)
        .OnComplete([self] {
            if (auto* cover = self.Get()) {
                cover->_clicked = false;
            }
        });
}

}  // namespace features::collection::Symbols
