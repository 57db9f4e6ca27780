/*
 * Shows the win as text and animates how it grows. DisplayBonuses runs BonusRoutine, which hands
 * each extra to Transfer in turn and raises onComplete at the end; DuplicatePrize is a separate
 * count-up to twice the sum. Both write through SetAmount and SetExtra, which accept missing text
 * objects.
 */
#include "features/bonuses/magicbonuswheel/Prize.h"

#include <cmath>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

using core::l10n::CoreExtensionMethods;

// Without a LocalizationManager the slug itself is shown.
std::string Translated(const std::string& slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : slug;
}

// Replaces the first "{amount}" only; a text without it comes back unchanged.
std::string Replaced(std::string text, const std::string& value) {
    const std::string key = "{amount}";
    if (const auto at = text.find(key); at != std::string::npos) {
        text.replace(at, key.size(), value);
    }
    return text;
}

const std::string& TextOf(const foundation::SkinableText* text) {
    // Static because a reference is returned: a local string would be gone by the time the caller
    // reads it.
    static const std::string empty;
    return text ? text->GetText() : empty;
}

}  // namespace

std::string Prize::AmountText(std::int64_t chips) {
    return CoreExtensionMethods::ToChipString(chips) + " " +
           foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or(""));
}

void Prize::Awake() {
    if (auto* amount = GetObject().Find("Amount")) {
        _amount = amount->GetComponent<foundation::SkinableText>();
    }
    if (auto* extra = GetObject().Find("ExtraBonus")) {
        _extraBonus = extra->GetComponent<foundation::SkinableText>();
    }
    if (const auto* feature = Feature::Instance()) {
        SetAmount(AmountText(feature->WinningFieldAmount()));
    }
}

const std::string& Prize::AmountShown() const {
    return TextOf(_amount);
}

const std::string& Prize::ExtraBonusShown() const {
    return TextOf(_extraBonus);
}

void Prize::SetAmount(const std::string& text) {
    if (_amount) {
        _amount->SetText(text);
    }
}

// The object is activated along with its first text, so a win without extras never switches it on.
void Prize::SetExtra(const std::string& text) {
    if (_extraBonus) {
        _extraBonus->GetObject().SetActive(true);
        _extraBonus->SetText(text);
    }
}

void Prize::DisplayBonuses() {
    StartRoutine(BonusRoutine());
}

// The amounts are read before the first wait, so an update of the feature during the animation
// does not change the numbers on the way. Without a feature the routine ends and onComplete is not
// raised.
platform::engine::Routine Prize::BonusRoutine() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        co_return;
    }
    const std::int64_t loyalty = feature->LoyaltyBonusAmount();
    const std::int64_t premium = feature->PremiumBonusAmount();
    std::int64_t current = feature->WinningFieldAmount();
    if (loyalty > 0) {
        const std::string text = Translated(loyaltyBonusSlug);
        co_await Transfer(current, loyalty,
                          "+" + text + " " + foundation::TextIcons::LoyaltyBadge());
        // Leaves the label with its badge but without the number and the "+" that were shown
        // during the transfer.
        SetExtra(Replaced(text, "") + " " + foundation::TextIcons::LoyaltyBadge());
        // The next transfer starts from the raised sum: field 5000, loyalty 1000 and premium 500
        // go 5000, 6000, 6500. Premium comes last, so nothing has to be added after it.
        current += loyalty;
        co_await platform::engine::WaitForSeconds{0.5};
    }
    if (premium > 0) {
        const std::string text = Translated(premiumBonusSlug);
        co_await Transfer(current, premium,
                          "+" + text + " " + foundation::TextIcons::PremiumBadge());
        SetExtra(Replaced(text, "") + " " + foundation::TextIcons::PremiumBadge());
    }
    onComplete.Raise();
}

// The text is taken by value, so the coroutine owns it across its waits.
platform::engine::Routine Prize::Transfer(std::int64_t initial, std::int64_t bonus,
                                          std::string text) {
    SetExtra(Replaced(text, CoreExtensionMethods::ToChipString(bonus)));
    co_await platform::engine::WaitForSeconds{1};
    const double total = bonusTransferDuration;
    // The second spent waiting above counts as part of the duration, so the count starts part-way.
    // With duration 2, initial 5000 and bonus 1000, t starts at 1 and c at 500, so "Amount" goes
    // from 5000 to 5500 at once; at t = 0.25 c is 125 and it shows 5875. A duration of 1 or less
    // skips the loop.
    double t = total - 1;
    while (t > 0) {
        const auto c =
            static_cast<std::int64_t>(std::floor(t / total * static_cast<double>(bonus)));
        SetAmount(AmountText(initial + bonus - c));
        SetExtra(Replaced(text, CoreExtensionMethods::ToChipString(c)));
        co_await platform::engine::WaitFrames{1};
        t -= platform::engine::Time::DeltaTime();
    }
    // The loop ends once t reaches 0 or below, usually with some of the bonus still untransferred;
    // this sets the exact sum.
    SetAmount(AmountText(initial + bonus));
}

void Prize::DuplicatePrize(std::function<void()> onDone) {
    const auto* feature = Feature::Instance();
    // Recomputed from the feature and not taken from the text, so it holds both extras even if the
    // transfers have not finished. The cast makes the addition 64-bit.
    const std::int64_t sum = feature
                                 ? static_cast<std::int64_t>(feature->WinningFieldAmount()) +
                                       feature->PremiumBonusAmount() + feature->LoyaltyBonusAmount()
                                 : 0;
    SetAmount(CoreExtensionMethods::ToChipString(sum));
    const platform::engine::Ref<Prize> self(this);
    // Counts for example from 6500 to 13000. Without a feature it runs from 0 to 0, and onDone is
    // still attached.
    _doubling = foundation::GelvUtils::TweenBetween(
                    sum, 2 * sum, 1.0F, platform::tween::Ease::OutQuad,
                    [self](std::int64_t value) {
                        if (auto* prize = self.Get()) {
                            prize->SetAmount(CoreExtensionMethods::ToChipString(value));
                        }
                    })
                    .OnComplete([onDone = std::move(onDone)] {
                        // Calling an empty std::function would throw, so a caller may pass none.
                        if (onDone) {
                            onDone();
                        }
                    });
}

void Prize::OnDestroy() {
    if (_doubling.IsActive()) {
        _doubling.Kill();
    }
    Component::OnDestroy();
}

}  // namespace features::bonuses::MagicBonusWheel
