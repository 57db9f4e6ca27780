/*
 * Drives one category button: its tap, the fade of its selected background, and the badge and
 * countdown of its category's sale. UpdateMultiplier reads the sale from the shop feature and
 * starts a repeating action, and UpdateRemainingTime then refreshes the text until the sale ends.
 * Selection is only displayed here; a tap raises an event and leaves the choice to the listener.
 */
#include "features/shop/shopv2/ShopSideMenuButton.h"

#include <chrono>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Numbers.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"

namespace features::shop::ShopV2 {

namespace {

std::int64_t ServerNow() {
    return foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
}

}  // namespace

void ShopSideMenuButton::Initialize() {
    _hasSale = false;
    // _tapBound survives a repeated Initialize, so a click never gets a second handler and raises
    // a single tap.
    if (auto* button = hitArea.Get(); button && !_tapBound) {
        _tapBound = true;
        platform::engine::Ref<ShopSideMenuButton> self(this);
        button->Clicked.Subscribe([self] {
            if (auto* target = self.Get()) {
                target->Tap();
            }
        });
    }
    _isSelected = false;
    if (auto* group = activeBg.Get()) {
        group->SetAlpha(0);
    }
    ShowSale(false);
    UpdateMultiplier();
}

void ShopSideMenuButton::Tap() {
    if (_isSelected) {
        return;
    }
    OnTapButton.Raise(*this, true);
}

void ShopSideMenuButton::Select() {
    _isSelected = true;
    FadeSelected(1);
}

void ShopSideMenuButton::Unselect() {
    _isSelected = false;
    FadeSelected(0);
}

void ShopSideMenuButton::FadeSelected(double to) {
    // Stops a fade still under way, so two tweens don't write the same alpha. The new one starts
    // from the current value: unselecting at 0.4 fades from 0.4 to 0, without a jump to 1.
    _selectTweener.Kill();
    auto* group = activeBg.Get();
    if (!group) {
        return;
    }
    _selectTweener =
        platform::tween::Tweens::Float(group->Alpha(), to, SelectSeconds, [group](double v) {
            group->SetAlpha(v);
        }).SetTarget(*group);
}

void ShopSideMenuButton::ShowSale(bool shown) {
    if (auto* badge = bonusBadge.Get()) {
        badge->SetActive(shown);
    }
    if (auto* countdown = timer.Get()) {
        countdown->SetActive(shown);
    }
}

void ShopSideMenuButton::UpdateMultiplier() {
    auto* feature = Feature::Instance();
    std::optional<Feature::Multiplier> multiplier;
    if (feature) {
        multiplier = targetCategory == ShopCategory::HotDeals
                         ? feature->GetHotDealMultiplier()
                         : feature->GetItemMultiplier(targetCategory);
    }
    // Cleared before anything is decided, so a countdown from an earlier sale cannot go on once
    // the sale has changed or gone.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, UpdaterId);
    if (!multiplier || multiplier->Value <= 1) {
        ShowSale(false);
        _hasSale = false;
        _multiplier.clear();
        return;
    }
    _multiplier = "x" + foundation::ExtensionMethods::ToStringInvariant(multiplier->Value);
    ShowSale(true);
    if (auto* label = bonusLabel.Get()) {
        label->SetText(_multiplier);
    }
    const std::int64_t expire = foundation::UnixTime::ToTimestamp(multiplier->ExpireDate());
    if (expire <= ServerNow()) {
        return;  // announced already ended: shown, HasSale as it was
    }
    _expire = expire;
    platform::engine::Ref<ShopSideMenuButton> self(this);
    // Calls UpdateRemainingTime every second; that method clears this id itself when the time is
    // up.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, UpdaterId,
        [self] {
            if (auto* button = self.Get()) {
                button->UpdateRemainingTime();
            }
        },
        1.0, -1, true);
}

void ShopSideMenuButton::UpdateRemainingTime() {
    // Worked out anew from the server's clock each time, so late ticks add no drift. With _expire
    // at 1000, a call at 940 shows 60 seconds and a call at 1000 ends the sale.
    const std::int64_t left = _expire - ServerNow();
    if (left <= 0) {
        ShowSale(false);
        _hasSale = false;
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, UpdaterId);
        return;
    }
    _remainingTime =
        core::l10n::CoreExtensionMethods::Formatted(std::chrono::seconds(left), true, true);
    if (auto* text = remainingTimeTxt.Get()) {
        text->SetText(_remainingTime);
    }
    // The one place that sets HasSale to true, so it follows the countdown and not the badge.
    _hasSale = true;
}

void ShopSideMenuButton::OnDestroy() {
    _selectTweener.Kill();
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

}  // namespace features::shop::ShopV2
