#include "features/shop/piggybank/ActionButtons.h"

#include "core/payment/StoreHelper.h"
#include "features/shop/piggybank/BuyButton.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::shop::Piggybank {

namespace {

void Show(platform::engine::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
platform::engine::Object* ObjectOf(const platform::engine::Ref<T>& ref) {
    auto* component = ref.Get();
    return component ? &component->GetObject() : nullptr;
}

}  // namespace

void ActionButtons::Init(bool buyOptionAvailable, bool isFree) {
    _buy.Reset();
    _free.Reset();
    _pig.Reset();
    if (!buyOptionAvailable) {
        Show(ObjectOf(free), false);
        Show(buyNowHeader.Get(), false);
        Show(ObjectOf(buyNowButton), false);
        Show(ObjectOf(playNowButton), true);
        return;
    }
    Show(ObjectOf(playNowButton), false);
    Show(buyNowHeader.Get(), !isFree);
    Show(ObjectOf(buyNowButton), !isFree);
    Show(ObjectOf(free), isFree);
    const platform::engine::Ref<ActionButtons> self(*this);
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
