/*
 * Keeps a book button's visibility in step with the book and the feature, and routes its click.
 * Both SetBook and the feature's Updated event end in EvaluateAvailability, which judges the
 * stored copy of the book. That copy changes only through SetBook, so an update by itself
 * re-evaluates the same book data.
 */
#include "features/collection/symbols/BuyBoosterButton.h"

#include <utility>

#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::collection::Symbols {

bool BuyBoosterButton::IsAvailable(const Symbols::Book& book) {
    const bool running =
        book.Status == Book::BookStatus::Active || book.Status == Book::BookStatus::Expired;
    return book.HasBoosterPacks && running && !book.IsCompleted;
}

void BuyBoosterButton::Awake() {
    DefaultButton::Awake();
    if (auto* feature = Feature::Instance()) {
        // The handler holds a Ref rather than a bare this, so an event that arrives after the
        // button is gone does nothing.
        const platform::engine::Ref<BuyBoosterButton> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature&) {
            if (auto* button = self.Get()) {
                button->EvaluateAvailability();
            }
        });
    }
}

void BuyBoosterButton::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

void BuyBoosterButton::SetBook(Symbols::Book book) {
    _book = std::move(book);
    EvaluateAvailability();
}

void BuyBoosterButton::EvaluateAvailability() {
    const bool available = _book && IsAvailable(*_book);
    // Both the hidden flag and the object's active state must already match; a button that is not
    // hidden but whose object is inactive still goes through SetHidden.
    if (available == !Hidden() && available == GetObject().ActiveSelf()) {
        return;
    }
    SetHidden(!available);
}

void BuyBoosterButton::ActualClick() {
    if (!_book) {
        return;
    }
    if (!_book->BoosterOfferSlug.empty()) {
        Feature::TriggerOffer(_book->BoosterOfferSlug);
        return;
    }
    if (_book->HasBoosterPacks) {
        OpenShopAsync(_book->Slug).Forget(LogChannelName);
    }
}

// The slug is taken by value because the coroutine outlives the click that started it, and the log
// line needs it after the wait.
platform::engine::Task<void> BuyBoosterButton::OpenShopAsync(std::string bookSlug) {
    const platform::engine::Ref<BuyBoosterButton> self(this);
    const auto offer = co_await Feature::GetBoosterOfferForBook(bookSlug);
    if (!self) {
        co_return;
    }
    if (!offer) {
        foundation::Log::Warning("No booster offer for '" + bookSlug + "'.", LogChannelName);
        co_return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->OpenBuyBoosterScene(*offer);
    }
}

}  // namespace features::collection::Symbols
