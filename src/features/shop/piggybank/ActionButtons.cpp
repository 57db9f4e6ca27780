/*
 * Switches the piggy-bank scene between playing on, buying and a free crack, and turns clicks into
 * two events. Init picks the visible buttons and connects the clicks, while DisplayPrice fills the
 * buy button and can be called separately. The scoped subscriptions live in members, so resetting
 * them disconnects the handlers.
 */
#include "features/shop/piggybank/ActionButtons.h"

#include "core/payment/StoreHelper.h"
#include "features/shop/piggybank/BuyButton.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"

namespace features::shop::Piggybank {

namespace {

// Gives null for an unset or expired reference instead of dereferencing it.
template <class T>
platform::engine::Object* ObjectOf(const platform::engine::Ref<T>& ref) {
    auto* component = ref.Get();
    return component ? &component->GetObject() : nullptr;
}

}  // namespace

void ActionButtons::Init(bool buyOptionAvailable, bool isFree) {
    // Old subscriptions go first, so a repeated Init does not raise an event twice per click. When
    // nothing can be bought, this also leaves the pig without a handler.
    _buy.Reset();
    _free.Reset();
    _pig.Reset();
    if (!buyOptionAvailable) {
        ui::SetShown(ObjectOf(free), false);
        ui::SetShown(buyNowHeader.Get(), false);
        ui::SetShown(ObjectOf(buyNowButton), false);
        ui::SetShown(ObjectOf(playNowButton), true);
        return;
    }
    ui::SetShown(ObjectOf(playNowButton), false);
    ui::SetShown(buyNowHeader.Get(), !isFree);
    ui::SetShown(ObjectOf(buyNowButton), !isFree);
    ui::SetShown(ObjectOf(free), isFree);
    const platform::engine::Ref<ActionButtons> self(*this);
    // isFree is captured by value, so pig and button raise the same event until the next Init. The
    // Ref covers a click that arrives after the component is gone.
    auto raise = [self, isFree] {
        if (auto* buttons = self.Get()) {
            (isFree ? buttons->FreeButtonClicked : buttons->BuyButtonClicked).Raise();
        }
    };
    if (auto* pig = piggy.Get()) {
        _pig = pig->onClickEvent.SubscribeScoped(raise);
    }
    if (isFree) {
        if (auto* button = free.Get()) {
            _free = button->onClickEvent.SubscribeScoped(raise);
        }
    } else if (auto* button = buyNowButton.Get()) {
        _buy = button->BuyButtonClicked.SubscribeScoped(raise);
    }
}

void ActionButtons::DisplayPrice(std::int32_t price, std::optional<std::int32_t> priceCentsWas) {
    auto* button = buyNowButton.Get();
    if (!button) {
        return;
    }
    using core::payment::StoreHelper;
    button->SetBaseDataAndRetrievePrice(StoreHelper::GetProductIdentifier(price, true), "", "");
    if (priceCentsWas) {
        button->SetWasPrice(StoreHelper::GetProductIdentifier(*priceCentsWas, true));
    }
}

void ActionButtons::OnDestroy() {
    _buy.Reset();
    _free.Reset();
    _pig.Reset();
}

}  // namespace features::shop::Piggybank
