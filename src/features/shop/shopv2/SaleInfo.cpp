/*
 * Shows the sale banner that belongs to the selected side-menu button. A selection event leads to
 * UpdateData: an ordinary category shows or hides the banner at once, while hot deals start a
 * delayed action that alternates between the chips and joker sales. Both routes set the selected
 * button first and then call UpdateSelectedCategory, which fills the banner from it and slides it
 * in. Initialize has to run first, as it stores the scene and subscribes to the selection.
 */
#include "features/shop/shopv2/SaleInfo.h"

#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopSideMenu.h"
#include "features/shop/shopv2/ShopSideMenuButton.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

void SetShown(const platform::engine::Ref<platform::engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Adds the canvas group on the first call; later calls find the same one.
platform::ui::CanvasGroup& GroupOf(platform::engine::Object& object) {
    auto* group = object.GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : object.AddComponent<platform::ui::CanvasGroup>();
}

}  // namespace

void SaleInfo::Initialize(ShopScene& scene) {
    _shopScene = &scene;
    _rotationCategory = ShopCategory::None;
    _isHotDeal = false;
    _displayed = false;
    // Parks the banner at the start of its entry move, fully transparent, until a sale is
    // selected.
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition(inAnim.start);
    GroupOf(GetObject()).SetAlpha(0);
    platform::engine::Ref<SaleInfo> self(this);
    // The subscription is kept in a member because it lasts only as long as that handle; OnDestroy
    // resets it.
    _buttonSelected = ShopSideMenu::ButtonSelected.SubscribeScoped([self](auto& button) {
        if (auto* banner = self.Get()) {
            banner->UpdateData(button);
        }
    });
}

void SaleInfo::StopRotation() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RotationId);
}

void SaleInfo::UpdateData(ShopSideMenuButton& selected) {
    if (selected.TargetCategory() != ShopCategory::HotDeals) {
        _isHotDeal = false;
        StopRotation();
        // Selecting the button already on display doesn't replay the entry. This also holds when
        // the hot deal rotation put that button there.
        if (_selectedBtn.Get() == &selected) {
            return;
        }
        _selectedBtn = &selected;
        if (selected.HasSale()) {
            UpdateSelectedCategory();
        } else {
            ExitAnimation();
        }
        return;
    }
    // The rotation is already under way, so a repeated selection must not restart its delay.
    if (_isHotDeal) {
        return;
    }
    _isHotDeal = true;
    if (!ShopScene::HotDealHasChipsSale && !ShopScene::HotDealHasJokerSale) {
        return;
    }
    platform::engine::Ref<SaleInfo> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RotationId,
        [self] {
            if (auto* banner = self.Get()) {
                banner->RotateHotDeal();
            }
        },
        rotationTime, -1, true);
}

void SaleInfo::RotateHotDeal() {
    const bool chips = ShopScene::HotDealHasChipsSale;
    const bool joker = ShopScene::HotDealHasJokerSale;
    // None means no rotation has begun since Initialize or the last exit. If both sales have ended
    // by now, the rotation stops.
    if (_rotationCategory == ShopCategory::None) {
        if (!chips && !joker) {
            _isHotDeal = false;
            StopRotation();
            return;
        }
        _rotationCategory = chips ? ShopCategory::Chips : ShopCategory::Joker;
    }
    // Moves to the other category if it has a sale, else stays. With both sales on, a fresh start
    // picks Chips and steps to Joker, so Joker shows first, then Chips; with chips alone it stays
    // on Chips.
    if (_rotationCategory == ShopCategory::Chips) {
        _rotationCategory = joker ? ShopCategory::Joker : ShopCategory::Chips;
    } else if (_rotationCategory == ShopCategory::Joker) {
        _rotationCategory = chips ? ShopCategory::Chips : ShopCategory::Joker;
    }
    auto* scene = _shopScene.Get();
    auto* menu = scene ? scene->sideMenu.Get() : nullptr;
    // Without a scene or menu the selection becomes null, and UpdateSelectedCategory returns
    // without touching the banner.
    _selectedBtn = menu ? menu->Button(_rotationCategory) : nullptr;
    UpdateSelectedCategory();
}

void SaleInfo::UpdateSelectedCategory() {
    auto* button = _selectedBtn.Get();
    if (!button) {
        return;
    }
    // Both icons go off first, and at most one comes back on below, depending on the button's
    // category.
    SetShown(jokerIcon, false);
    SetShown(chipsIcon, false);
    EnterAnimation();
    UpdateRemainingTime();
    if (auto* text = multiplier.Get()) {
        text->SetText(button->Multiplier());
    }
    SetShown(jokerIcon, button->TargetCategory() == ShopCategory::Joker);
    SetShown(chipsIcon, button->TargetCategory() == ShopCategory::Chips);
    // Raised last, so listeners find the banner already filled.
    Shown.Raise(*button);
}

void SaleInfo::UpdateRemainingTime() {
    auto* button = _selectedBtn.Get();
    if (auto* text = remainingTime.Get(); text && button) {
        text->SetReplacements("amount", button->RemainingTime(), "", "");
    }
}

void SaleInfo::Update() {
    const auto* button = _selectedBtn.Get();
    // An empty remaining time is not written, so the last text stays in place.
    if (button && button->HasSale() && !button->RemainingTime().empty()) {
        UpdateRemainingTime();
    }
}

void SaleInfo::Move(const AnimData& anim, double fromAlpha, double toAlpha) {
    // The running tweens are killed first, or an exit still under way would fight the new entry
    // over position and alpha.
    _move.Kill();
    _fade.Kill();
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetAnchoredPosition(anim.start);
    // The tweens hold plain references to the rect and the group, so they must not outlive these
    // components; OnDestroy kills them.
    _move = platform::tween::Tweens::To<platform::engine::Vector2>(
                [&rect] { return rect.AnchoredPosition(); },
                [&rect](platform::engine::Vector2 p) { rect.SetAnchoredPosition(p); }, anim.target,
                anim.speed)
                .SetTarget(rect)
                .SetEase(anim.ease);
    auto& group = GroupOf(GetObject());
    _fade = platform::tween::Tweens::Float(fromAlpha, toAlpha, anim.speed, [&group](double v) {
                group.SetAlpha(v);
            }).SetTarget(group);
}

void SaleInfo::EnterAnimation() {
    _displayed = true;
    Move(inAnim, 0, 1);
}

void SaleInfo::ExitAnimation() {
    // A banner that isn't displayed has nothing to slide out; without this check it would jump to
    // the exit's start and flash at full alpha.
    if (!_displayed) {
        return;
    }
    _displayed = false;
    _isHotDeal = false;
    _rotationCategory = ShopCategory::None;
    StopRotation();
    Move(outAnim, 1, 0);
    // Forgetting the button stops the time refresh in Update and lets the same button bring the
    // banner back later.
    _selectedBtn = nullptr;
}

void SaleInfo::OnDestroy() {
    // Unsubscribed first, so no selection can start a new tween or rotation during the cleanup.
    _buttonSelected.Reset();
    _move.Kill();
    _fade.Kill();
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

}  // namespace features::shop::ShopV2
