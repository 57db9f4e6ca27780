/*
 * Picks an action and a label key by the package's Id and puts both on the info button, on top of
 * the base card's set-up. The Id is read from _data once the base Initialize has run. The clock
 * and image overrides look their component up on whichever button is active at the moment of the
 * call, so their result follows a later switch of buttons.
 */
#include "features/shop/shopv2/EmitterShopCard.h"

#include <functional>
#include <string>

#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/BuyButton.h"
#include "ui/Clock.h"
#include "ui/DefaultButton.h"

namespace features::shop::ShopV2 {

// The buy button wins when both are active. With neither set and active the result is null, and
// both callers pass that on as null.
platform::engine::Object* EmitterShopCard::ActiveButton() const {
    if (auto* buy = buyButton.Get(); buy && buy->GetObject().ActiveSelf()) {
        return &buy->GetObject();
    }
    if (auto* info = infoBtn.Get(); info && info->GetObject().ActiveSelf()) {
        return &info->GetObject();
    }
    return nullptr;
}

ui::Clock* EmitterShopCard::BuyButtonFxClock() {
    auto* button = ActiveButton();
    return button ? button->GetComponent<ui::Clock>() : nullptr;
}

foundation::SkinableImage* EmitterShopCard::CardButtonImage() {
    auto* button = ActiveButton();
    return button ? button->GetComponent<foundation::SkinableImage>() : nullptr;
}

void EmitterShopCard::Initialize(const CardInitData& init) {
    ShopCard::Initialize(init);
    std::function<void()> open;
    std::string label;
    if (_data.Id == "payment-box") {
        open = [] {
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                scenes->ShowOverlayScene(std::string(PaymentBox::Feature::ShopInfoLayerAddress));
            }
        };
        label = "shop.payment_box_button_info";
    } else if (_data.Id == "plus-pass") {
        open = [] { calendars::PlusCalendar::Event::ShowPlusScene(); };
        label = "shop.dbc_plus_info_btn";
    } else if (_data.Id == "plus-pass-dbc") {
        // The calendar is looked up at the tap and not at set-up, so the card can be built before
        // the calendar runs.
        open = [] {
            if (auto* calendar = calendars::DailyBonusCalendar::Event::Instance()) {
                calendar->ShowPlusLayer();
            } else {
                foundation::Log::Print("ShowPlusLayer: the daily bonus calendar is not running",
                                       LogChannelName);
            }
        };
        label = "shop.dbc_plus_info_btn";
    } else {
        foundation::Log::Unicorn("Undefined EmitterShopCard ID: " + _data.Id, LogChannelName);
    }
    // An unknown Id has no label key, so the label keeps the text it had. Without a running
    // localization manager the key itself is shown.
    if (auto* text = infoLabel.Get(); text && !label.empty()) {
        auto* l10n = core::l10n::LocalizationManager::Running();
        text->SetText(l10n ? l10n->GetTranslatedText(label) : label);
    }
    // For an unknown Id open holds no target, and calling such a std::function throws
    // std::bad_function_call, so it is not subscribed.
    if (auto* button = infoBtn.Get(); button && open) {
        button->Clicked.Subscribe(std::move(open));
    }
    if (auto* amount = amountTxt.Get()) {
        amount->GetObject().SetActive(false);
    }
}

}  // namespace features::shop::ShopV2
