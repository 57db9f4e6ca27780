/*
 * Keeps one current button among the shop's category buttons and tells the rest of the shop when
 * it changes. Taps arrive through the static event the buttons share, calls from the scene through
 * SelectButtonImmediately, and both end in UpdateSelectedButton, which swaps the highlight and
 * raises the events. Initialize has to run first, since it makes the subscriptions and picks the
 * starting button.
 */
#include "features/shop/shopv2/ShopSideMenu.h"

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "features/shop/shopv2/ShopSideMenuButton.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace features::shop::ShopV2 {

void ShopSideMenu::Initialize(ShopCategory startSelected) {
    platform::engine::Ref<ShopSideMenu> self(this);
    _tapButton =
        ShopSideMenuButton::OnTapButton.SubscribeScoped([self](auto& button, bool trigger) {
            if (auto* menu = self.Get()) {
                menu->UpdateSelectedButton(button, trigger);
            }
        });
    if (auto* voucher = voucherBtn.Get()) {
        const auto* data = core::data::DataManager::Running();
        // Without a running DataManager the setting cannot be read, and the voucher button stays
        // hidden.
        voucher->GetObject().SetActive(data && data->RemoteConfig().ShopCanRedeemCoupon());
        voucher->OnClick.Subscribe([self] {
            if (auto* menu = self.Get()) {
                menu->OnTapCouponButton();
            }
        });
    }
    _selectedButton = nullptr;
    for (const auto& ref : buttons) {
        auto* button = ref.Get();
        if (!button) {
            continue;
        }
        button->Initialize();
        // Selects the first match directly instead of through UpdateSelectedButton, so the
        // starting choice raises no event. Without a match nothing is selected.
        if (button->TargetCategory() == startSelected && !_selectedButton) {
            button->Select();
            _selectedButton = button;
        }
    }
    if (auto* feature = Feature::Instance()) {
        _featureUpdated = feature->Updated.SubscribeScoped([self](auto&) {
            if (auto* menu = self.Get()) {
                menu->ShopDataUpdated();
            }
        });
    }
    ShopDataUpdated();
}

ShopSideMenuButton* ShopSideMenu::Button(ShopCategory category) const {
    if (category == ShopCategory::None) {
        return nullptr;
    }
    for (const auto& ref : buttons) {
        if (auto* button = ref.Get(); button && button->TargetCategory() == category) {
            return button;
        }
    }
    return nullptr;
}

std::optional<ShopCategory> ShopSideMenu::ActiveCategory() const {
    const auto* button = _selectedButton.Get();
    return button ? std::optional(button->TargetCategory()) : std::nullopt;
}

void ShopSideMenu::UnselectCurrent() {
    if (auto* current = _selectedButton.Get()) {
        current->Unselect();
    }
    _selectedButton = nullptr;
}

void ShopSideMenu::SelectButtonImmediately(ShopCategory category, bool forceSelect) {
    auto* button = Button(category);
    if (!button) {
        foundation::Log::Warning("Shop Default category button not found", LogChannelName);
        UnselectCurrent();
        return;
    }
    // Clearing the selection first gets past the same-button check in UpdateSelectedButton, so
    // ButtonSelected is raised even if this button was already current.
    if (forceSelect) {
        UnselectCurrent();
    }
    UpdateSelectedButton(*button, false);
}

void ShopSideMenu::UpdateSelectedButton(ShopSideMenuButton& button, bool triggerEvent) {
    if (_selectedButton.Get() == &button) {
        return;
    }
    UnselectCurrent();
    button.Select();
    // Stored before the events go out, so a handler that calls ActiveCategory gets the new
    // category.
    _selectedButton = &button;
    if (triggerEvent) {
        OnSelectCategory.Raise(button.TargetCategory());
    }
    ButtonSelected.Raise(button);
}

void ShopSideMenu::ShopDataUpdated() {
    for (const auto& ref : buttons) {
        if (auto* button = ref.Get()) {
            button->UpdateMultiplier();
        }
    }
}

void ShopSideMenu::OnTapCouponButton() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenCouponScene("");
    }
}

void ShopSideMenu::OnDestroy() {
    // OnTapButton is static and outlives the menu, so the subscription must be ended here.
    _tapButton.Reset();
    _featureUpdated.Reset();
}

}  // namespace features::shop::ShopV2
