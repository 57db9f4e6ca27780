/*
 * Asks the player to confirm one purchase and reports the answer through two static events.
 * Initialize wires the buttons, then checks the parameters; a bad one takes the same path as the
 * decline button. Both answers run through Finish and Answer, which lets the first one through,
 * and Finish then closes the scene. Callers subscribe before they open the popup, because a bad
 * parameter declines while Initialize is still running.
 */
#include "features/profile/profile/ConfirmPurchaseLayer.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace features::profile::ProfileV2 {

// One event serves all popups of this class, so listeners left from one popup would also hear the
// next; Answer clears them for that reason.
platform::engine::Event<>& ConfirmPurchaseLayer::OnPurchaseConfirmed() {
    static platform::engine::Event<> event;
    return event;
}

platform::engine::Event<>& ConfirmPurchaseLayer::OnPurchaseDeclined() {
    static platform::engine::Event<> event;
    return event;
}

void ConfirmPurchaseLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    using foundation::ExtensionMethods::TryGetValueAs;
    const platform::engine::Ref<ConfirmPurchaseLayer> self(this);
    if (auto* button = confirmBtn.Get()) {
        _confirm = button->Clicked.SubscribeScoped([self] {
            if (auto* layer = self.Get()) {
                layer->ConfirmPurchase();
            }
        });
    }
    if (auto* button = declineBtn.Get()) {
        _decline = button->Clicked.SubscribeScoped([self] {
            if (auto* layer = self.Get()) {
                layer->DeclinePurchase();
            }
        });
    }
    std::string picUrl;
    if (!TryGetValueAs(parameter, PicUrlKey, picUrl) || picUrl.empty()) {
        foundation::Log::Error("Can't find profile pic in ConfirmPurchaseLayer scene parameter.",
                               LogChannelName);
        DeclinePurchase();
        return;
    }
    platform::ui::SpriteRef cosmetic;
    if (!TryGetValueAs(parameter, CosmeticKey, cosmetic) || !cosmetic) {
        foundation::Log::Error(
            "Can't find cosmetic sprite in ConfirmPurchaseLayer scene parameter.", LogChannelName);
        DeclinePurchase();
        return;
    }
    int price = 0;
    // A price of 0 or less is declined just like a missing one.
    if (!TryGetValueAs(parameter, PriceJokerKey, price) || price <= 0) {
        foundation::Log::Error("Can't find joker price in ConfirmPurchaseLayer scene parameter.",
                               LogChannelName);
        DeclinePurchase();
        return;
    }
    if (auto* picture = profileImagePreview.Get()) {
        picture->LoadUrl(picUrl).Forget(LogChannelName);
    }
    if (auto* preview = cosmeticPreview.Get()) {
        preview->SetSprite(cosmetic);
    }
    if (auto* cost = jokerCostTxt.Get()) {
        cost->SetText(core::l10n::CoreExtensionMethods::ToChipString(price));
    }
}

void ConfirmPurchaseLayer::ConfirmPurchase() {
    Finish(OnPurchaseConfirmed());
}

void ConfirmPurchaseLayer::DeclinePurchase() {
    Finish(OnPurchaseDeclined());
}

void ConfirmPurchaseLayer::Finish(platform::engine::Event<>& result) {
    // A listener may already have closed the scene during the raise, so IsClosing is asked after
    // Answer.
    if (Answer(result) && !IsClosing()) {
        CloseScene();
    }
}

bool ConfirmPurchaseLayer::Answer(platform::engine::Event<>& result) {
    if (_answered) {
        return false;
    }
    // Set before Raise: a listener that closes the popup can lead back here through OnDestroy, and
    // that call must find the answer given.
    _answered = true;
    result.Raise();
    // Both lists are emptied whichever event was raised, or the listener for the other answer
    // would wait on into the next popup.
    OnPurchaseConfirmed().Clear();
    OnPurchaseDeclined().Clear();
    return true;
}

void ConfirmPurchaseLayer::OnDestroy() {
    // Does nothing after a confirm or decline. Answer is called rather than Finish because the
    // scene is already going away.
    Answer(OnPurchaseDeclined());
    _confirm.Reset();
    _decline.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::profile::ProfileV2
