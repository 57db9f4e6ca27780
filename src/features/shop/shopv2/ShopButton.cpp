/*
 * Drives the shop button's look from the sales of the shop feature. Enabling the button subscribes
 * it to the feature's updates and passes the current state through the same handler, which starts
 * a repeating delayed action or returns to the normal look. Each run of that action picks a style
 * with _counter, and SetButtonStyle turns the style into pictures, colour and text. Disabling
 * drops both the subscription and the action. A separate static list tracks the buttons that
 * exist.
 */
#include "features/shop/shopv2/ShopButton.h"

#include <vector>

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/SkinAddress.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "ui/SwitchViewController.h"

namespace features::shop::ShopV2 {

namespace {

// The list is a function-local static, so it is built on first use and is ready even for a button
// constructed during static initialisation.
std::vector<ShopButton*>& LiveShopButtons() {
    static std::vector<ShopButton*> live;
    return live;
}

}  // namespace

ShopButton::ShopButton() {
    LiveShopButtons().push_back(this);
}

ShopButton::~ShopButton() {
    // Erasing by value keeps the order of the remaining buttons. Without it the list would hold a
    // dangling pointer.
    std::erase(LiveShopButtons(), this);
}

const std::vector<ShopButton*>& ShopButton::Live() {
    return LiveShopButtons();
}

namespace {

// The style's name as declared ("Chips"), for the outline material.
std::string DeclaredName(PaymentMultipliers style) {
    switch (style) {
        case PaymentMultipliers::HotDeals:
            return "HotDeals";
        case PaymentMultipliers::Chips:
            return "Chips";
        case PaymentMultipliers::Jokers:
            return "Jokers";
        case PaymentMultipliers::Spins:
            return "Spins";
        case PaymentMultipliers::FreeSpins:
            return "FreeSpins";
    }
    // Reached for a value outside the listed styles; the name is then empty.
    return "";
}

}  // namespace

void ShopButton::ActualClick() {
    core::scenes::ScenesManager::Helper().ShowShop();
}

void ShopButton::OnEnable() {
    DefaultButton::OnEnable();
    auto* feature = Feature::Instance();
    // Without a feature there is nothing to follow: no subscription is made, and the feature is
    // looked up again at the next enabling.
    if (!feature) {
        SetButtonToNormal();
        return;
    }
    platform::engine::Ref<ShopButton> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* button = self.Get()) {
            button->ShopDataUpdated(updated);
        }
    });
    // The event reports later updates, so the present state is applied by hand here.
    ShopDataUpdated(*feature);
}

void ShopButton::OnDisable() {
    _updated.Reset();
    // Clearing the action means IsRotating no longer finds it, so the next enabling during a sale
    // starts again from counter 0.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RotationId);
    DefaultButton::OnDisable();
}

bool ShopButton::IsRotating() const {
    return foundation::ExtensionMethods::HasDelayedActionWithId(*this, RotationId);
}

void ShopButton::ShopDataUpdated(Feature& feature) {
    if (!feature.ShopHasSale()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RotationId);
        SetButtonToNormal();
        return;
    }
    // A running rotation keeps its counter, so frequent updates can't hold the button on the first
    // sale.
    if (IsRotating()) {
        return;
    }
    _counter = 0;
    platform::engine::Ref<ShopButton> self(this);
    // RotationId is the key that IsRotating tests and the clearing calls use, so the three must
    // agree on it.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RotationId,
        [self] {
            if (auto* button = self.Get()) {
                button->RotationStep();
            }
        },
        _rotationDelay, -1, true);
}

void ShopButton::RotationStep() {
    auto* feature = Feature::Instance();
    if (!feature || !feature->ShopHasSale()) {
        SetButtonToNormal();
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RotationId);
        return;
    }
    std::vector<PaymentMultipliers> active;
    for (const auto& [style, multiplier] : feature->ActivePaymentMultipliers()) {
        active.push_back(style);
    }
    const int count = static_cast<int>(active.size());
    // The count is the divisor here, so at least one multiplier must be active when ShopHasSale is
    // true. Example with Chips, HotDeals, Jokers: counter 0 gives Chips; counter 1 hits HotDeals,
    // moves to 2 and gives Jokers; counter 3 wraps round to Chips.
    PaymentMultipliers style = active[static_cast<std::size_t>(_counter % count)];
    if (style == PaymentMultipliers::FreeSpins || style == PaymentMultipliers::HotDeals) {
        ++_counter;
        style = active[static_cast<std::size_t>(_counter % count)];
    }
    SetButtonStyle(style);
    ++_counter;
}

void ShopButton::SetButtonToNormal() {
    _look = "normal";
    if (auto* view = saleView.Get()) {
        view->Deactivate(true);
    }
    if (auto* view = defaultView.Get()) {
        view->Activate(true);
    }
}

void ShopButton::SetButtonStyle(PaymentMultipliers style) {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const auto& active = feature->ActivePaymentMultipliers();
    const auto found = active.find(style);
    // A style without an active multiplier counts as 0, which also rules out the special chips
    // picture below.
    const float value = found == active.end() ? 0.0f : found->second.Value;
    const std::string valueText = core::data::RewardHelper::MultiplierText(value);
    const std::string name = ToLowerString(style);
    // Chips at 10 give "_10x"; chips at 5, or jokers at 10, give an empty suffix. The suffix then
    // decides the button picture, the arrow and the text colour.
    const std::string suffix =
        value >= 10 && style == PaymentMultipliers::Chips ? "_" + valueText + "x" : "";

    if (auto* view = defaultView.Get()) {
        view->Deactivate(false);
    }
    if (auto* view = saleView.Get()) {
        view->Activate(false);
    }
    if (!suffix.empty()) {
        SetIfInSkin(saleButtonGraphic, "shop/button/sale" + suffix);
    }
    SetIfInSkin(extraIconShadow, "shop/button/booster_icon_" + name + "_shadow");
    SetIfInSkin(extraIcon, "shop/button/booster_icon_" + name);
    SetIfInSkin(arrow, "shop/button/booster_arrow_" + name + suffix);
    if (auto* text = multi.Get()) {
        const std::string color =
            suffix.empty() ? "colors/shop/salearrowcolor" : "colors/shop/salearrowcolor2";
        if (InSkin(color)) {
            text->SetColorAddress(color);
        }
        // The material address uses the declared spelling, as in "MultiOutlineChips", while the
        // picture addresses above use the lower-case name.
        const std::string material = "shop/materials/MultiOutline" + DeclaredName(style);
        if (InSkin(material)) {
            text->SetMaterialAddress(material);
        }
        text->SetText("x" + valueText);
    }
    _look = name + " x" + valueText;
}

}  // namespace features::shop::ShopV2
