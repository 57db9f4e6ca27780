/*
 * Turns changes of the running user's chips into text and scale tweens on one label. Awake takes
 * the starting balance and subscribes, Start writes the text, and UpdateWallet then compares each
 * new balance with two stored amounts: the one reached or being counted to, and the latest one
 * asked for. A rise leaves the two apart during its opening pulse, because Increase commits its
 * amount when that pulse completes, whereas Decrease commits at once.
 */
#include "ui/Wallet.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace ui {

namespace {

using platform::tween::Ease;
using platform::tween::Tweens;

// Null while no DataManager runs; callers then skip their work.
core::data::Data::UserData* RunningUser() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

}  // namespace

void Wallet::Awake() {
    DefaultButton::Awake();
    if (spriteAnimation) {
        _animationFinished =
            spriteAnimation->onAnimationFinished.SubscribeScoped([this] { ChipsAnimCompleted(); });
    }
    if (auto* user = RunningUser()) {
        // Both amounts start at the present balance, so if it has not changed by Start, the first
        // UpdateWallet writes the text without a tween.
        _currentChipsAmount = user->WalletChips();
        _targetChips = _currentChipsAmount;
        _updated = user->Updated.SubscribeScoped(
            [this](core::data::Data::UserData& changed) { UpdateWallet(changed); });
    }
}

void Wallet::Start() {
    if (auto* user = RunningUser()) {
        UpdateWallet(*user);
    }
}

void Wallet::OnDestroy() {
    // The callbacks of these subscriptions and tweens capture this, so none may outlive the
    // object.
    _updated.Reset();
    _animationFinished.Reset();
    _textTweener.Kill();
    _scaleTweener.Kill();
}

void Wallet::ActualClick() {
    core::scenes::ScenesManager::Helper().ShowShop("chips");
}

bool Wallet::CanPlayChipsAnimation() const {
    return chipsIcon && chipsIcon->ActiveInHierarchy();
}

double Wallet::PlayTime() const {
    return spriteAnimation ? spriteAnimation->PlayTime() : 1.0;
}

void Wallet::UpdateWallet(core::data::Data::UserData& user) {
    const std::int64_t chips = user.WalletChips();
    // Updated comes with every change of the user: one that leaves the chips as they are
    // lets a running count or pulse finish.
    if (chips == _targetChips && (_scaleTweener.IsActive() || _textTweener.IsActive())) {
        return;
    }
    if (spriteAnimation) {
        spriteAnimation->ShowLastFrame();
    }
    _targetChips = chips;
    if (_currentChipsAmount == chips) {
        ShowAmount(chips);
        return;
    }
    PlayChipsCollectedAnimation(chips);
}

void Wallet::PlayChipsCollectedAnimation(std::int64_t amount) {
    if (amount > _currentChipsAmount) {
        Increase(amount);
    } else {
        Decrease(amount);
    }
}

void Wallet::Decrease(std::int64_t amount) {
    // Counts from the committed amount, not from the number on screen: if a count from 100 to 150
    // shows 120 when the balance falls to 130, the label jumps to 150 and counts down from there.
    const std::int64_t from = _currentChipsAmount;
    ShowAmount(from);
    _textTweener.Kill();
    _textTweener =
        Tweens::Int64(from, amount, PlayTime() / 2, [this](std::int64_t v) { ShowAmount(v); });
    _currentChipsAmount = amount;
    // Ending the pulse also keeps its completion handler from starting a count to an older amount.
    // The scale is put back afterwards, when no tween is left to overwrite it.
    _scaleTweener.Kill();
    ResetScale();
}

void Wallet::Increase(std::int64_t amount) {
    if (CanPlayChipsAnimation() && spriteAnimation) {
        spriteAnimation->Animate(false);
    }
    const double playTime = PlayTime();
    const double d = playTime / 3;
    ResetScale();
    _scaleTweener.Kill();
    // Without a label there is no pulse to wait for, so the amount is committed here.
    if (!amountLabel) {
        _currentChipsAmount = amount;
        return;
    }
    auto& label = amountLabel->GetObject().GetTransform();
    _scaleTweener =
        platform::tween::Scale(label, {PulseScale, PulseScale, 1}, d)
            .SetEase(Ease::OutBack)
            .OnComplete([this, amount, playTime, d] {
                if (!amountLabel) {
                    return;
                }
                // Reusing the handle lets one Kill stop whichever half of the pulse is running.
                // With t = 0.9 the label grows until 0.3 s, shrinks from 0.6 to 0.9 s, and the
                // count runs from 0.3 to 1.2 s.
                _scaleTweener =
                    platform::tween::Scale(amountLabel->GetObject().GetTransform(), {1, 1, 1}, d)
                        .SetEase(Ease::InBack)
                        .SetDelay(d);
                const std::int64_t from = _currentChipsAmount;
                ShowAmount(from);
                _textTweener.Kill();
                _textTweener = Tweens::Int64(from, amount, playTime,
                                             [this](std::int64_t v) { ShowAmount(v); });
                _currentChipsAmount = amount;
            });
}

void Wallet::ChipsAnimCompleted() {
    if (auto* user = RunningUser()) {
        ShowAmount(user->WalletChips());
    }
}

void Wallet::ShowAmount(std::int64_t amount) {
    if (amountLabel) {
        amountLabel->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount));
    }
}

void Wallet::ResetScale() {
    if (amountLabel) {
        amountLabel->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    }
}

}  // namespace ui
